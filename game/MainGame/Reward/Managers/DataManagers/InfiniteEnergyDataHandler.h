#pragma once
#include <string>
#include <string_view>

#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/Reward/Managers/DataManagers/BaseDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/InfiniteEnergyPlayerData.h"

namespace game {

/// The wallet handler of infinite-energy time, section "InfiniteEnergy". Its
/// ids read 0 through the wallet and cannot be paid with. A component beside
/// the DataManager. The window itself (granting on the game clock, the
/// countdown) belongs to the energy feature, which extends this class.
class InfiniteEnergyDataHandler final : public BaseDataHandler {
public:
    void Init(Lookup& lookup) override { MapTargetHandler(lookup); }
    void InitializeDefaultData() override { _infiniteEnergyPlayerData = InfiniteEnergyPlayerData{}; }
    std::string GetPrefsKey() const override { return PrefsKeys::Data::InfiniteEnergy; }
    /// Saves only, until the game clock is there to grant the window on.
    void AddRewardById(std::string_view rewardId, int seconds) override;
    void SetData(std::string_view json) override {
        _infiniteEnergyPlayerData = engine::json::Read<InfiniteEnergyPlayerData>(json);
    }
    std::string GetData() const override { return engine::json::Write(_infiniteEnergyPlayerData); }

    bool IsInfiniteEnergyActivate() const { return _infiniteEnergyPlayerData.isInfiniteActive; }

private:
    InfiniteEnergyPlayerData _infiniteEnergyPlayerData;
};

}  // namespace game
