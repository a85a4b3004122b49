#pragma once
#include <memory>
#include <string_view>

#include "game/MainGame/Features/TreasureHunt/TreasureHuntAllSetSO.h"
#include "game/MainGame/RemoteConfig/TreasureHuntConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"

namespace game {

/// The Treasure Hunt's switch, unlock level and refresh interval: Init
/// copies them into the feature's data asset; an interval under 24 hours is
/// refused (the default text applies).
/// A remote-configuration record on the persistent objects, for the whole run.
class TreasureHuntConfig final : public TypedConfig<TreasureHuntConfig, TreasureHuntConfigData> {
public:
    static constexpr std::string_view kId = "TreasureHuntConfig";

    std::shared_ptr<TreasureHuntAllSetSO>
        _treasureHuntAllSetSO;  // the feature's asset; set by the scene builder

protected:
    void Apply() override;
};

}  // namespace game
