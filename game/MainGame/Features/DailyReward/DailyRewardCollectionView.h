#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/UI/RewardViews/RewardItemView.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The daily reward's collection popup: a title over a grid of rewards, each
/// id once with its quantities summed; the tap flies them one by one to their
/// counters and runs the registered action. Built beside the calendar view
/// and registered with it; no flow of the game opens it yet. Lives as long
/// as the calendar view.
class DailyRewardCollectionView final : public BaseView, public IStackElement {
public:
    static constexpr float kRewardGapSeconds = 0.5f;

    engine::Weak<engine::Text> _titleText;
    std::vector<engine::Weak<RewardItemView>> _rewardViews;
    engine::Weak<engine::GridLayoutGroup> gridLayout;
    std::function<void()> _tapToClaimAction;  // one-shot
    std::vector<RewardData> _rewardDataList;

    void ShowPopup(const std::string& title, const std::vector<RewardData>& rewards);
    void ShowPopup(const std::string& title, const std::vector<RewardPlayerData>& rewards);
    void RegisterTapToClaimAction(std::function<void()> action) { _tapToClaimAction = std::move(action); }
    void OnTapToClaimClick();
    void OnBackClick() override {}  // the rewards are collected by the tap only

    static DailyRewardCollectionView& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DailyRewardCollectionView>(*this);
    }

private:
    engine::Routine Collect();
    bool collecting_ = false;
};

}  // namespace game
