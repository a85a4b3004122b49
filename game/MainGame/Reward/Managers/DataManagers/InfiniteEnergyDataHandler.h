#pragma once
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/Reward/Managers/DataManagers/BaseDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/InfiniteEnergyPlayerData.h"

namespace game {

class InfiniteEnergyView;

/// The wallet handler of infinite-energy time, section "InfiniteEnergy": a
/// window end on the local game clock, granted in seconds, counted down on
/// the top bar while it runs. Its ids read 0 through the wallet and cannot be
/// paid with. Nothing else reads the window: the enough-check and the wallet
/// still count energy as usual. A component beside the DataManager.
class InfiniteEnergyDataHandler final : public BaseDataHandler {
public:
    engine::Weak<InfiniteEnergyView> infiniteEnergyView;  // the top bar's element; set by the scene builder

    void Init(Lookup& lookup) override { MapTargetHandler(lookup); }
    void InitializeDefaultData() override { _infiniteEnergyPlayerData = InfiniteEnergyPlayerData{}; }
    std::string GetPrefsKey() const override { return PrefsKeys::Data::InfiniteEnergy; }
    /// Moves the window end on by seconds, or opens it from now, and saves.
    /// The countdown shows from the next check (a load, or focus coming back).
    void AddRewardById(std::string_view rewardId, int seconds) override;
    /// Reads the record ("null" gives the default), then checks the window.
    void SetData(std::string_view json) override;
    std::string GetData() const override { return engine::json::Write(_infiniteEnergyPlayerData); }

    bool IsInfiniteEnergyActivate() const { return _infiniteEnergyPlayerData.isInfiniteActive; }
    /// As a grant, but a running countdown gains the seconds at once.
    void UpdateInfiniteEnergy(int seconds);
    /// Starts the countdown while the window has a second left; a window that
    /// ended is cleared and saved.
    void CheckForStartInfiniteEnergy();
    void SaveData() { SaveAll(); }

    const InfiniteEnergyPlayerData& PlayerData() const { return _infiniteEnergyPlayerData; }
    int RemainingTime() const { return _infiniteEnergyRemainingTime; }
    bool IsCountingDown() const { return _timerCoroutine.Running(); }

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    static double NowMoment();  // saved moment of the local game clock
    engine::Routine InfiniteEnergyRoutine();

    InfiniteEnergyPlayerData _infiniteEnergyPlayerData;
    int _infiniteEnergyRemainingTime = 0;
    bool _isFromPause = false;
    engine::RoutineHandle _timerCoroutine;
};

}  // namespace game
