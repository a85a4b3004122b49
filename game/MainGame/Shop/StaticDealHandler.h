#pragma once
#include <vector>

#include "game/MainGame/Shop/BaseDealsDataHandler.h"
#include "game/MainGame/Shop/MultiRewardDataSO.h"

namespace game {

/// The shop's sections that never rotate: the gem packs and the note packs.
/// One on the shop handler's object, for the run.
class StaticDealHandler final : public BaseDealsDataHandler {
public:
    std::vector<MultiRewardDataSO> gemMultiRewardDataSO;   // set from content
    std::vector<MultiRewardDataSO> noteMultiRewardDataSO;  // set from content

    /// Fills the shop view's gem panel, then its note panel.
    void Init() override;
    void RefreshData() override {}
    void LoadData() override {}
    void SaveData() override {}
};

}  // namespace game
