#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/DataManagement/PersistantVariable.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Systems/Energy/EnergyDataSO.h"
#include "game/MainGame/Systems/Energy/EnergyHandler.h"

namespace game {

class EnergyBar;

/// The energy front end: refills the wallet's "Energy" by time up to the
/// maximum while the game runs and makes up for the time it was away, shows
/// the countdown on the energy bar, answers the sources' enough-check, runs
/// the out-of-energy flow and keeps the day's purchase counters. One manager
/// in the gameplay scene; it starts once the wallet has loaded and lives for
/// the whole run.
///
/// The refill is anchored on one saved moment, "EnergySystemSessionStartTime":
/// the start of the interval now running. Only the refill routine (and the
/// very first start, or a clock found to have gone back) writes it.
class GameEnergyHandler final : public Manager<GameEnergyHandler> {
public:
    EnergyDataSO
        energyDataSO;  // set by the scene builder from content; remote values via ApplyRemoteSettings

    PersistantVariable<int> gemEnergyPurchaseCount{PrefsKeys::ENERGY_PURCHASE_COUNT,
                                                   0};                       // since the daily reset
    PersistantVariable<int> adWatchedCount{PrefsKeys::AD_WATCHED_COUNT, 0};  // since the daily reset
    PersistantVariable<int> lastEnergyPurchaseDate{PrefsKeys::LAST_ENERGY_PURCHASE_DATE,
                                                   0};                              // local midnight
    PersistantVariable<int> timer{PrefsKeys::ENERGY_SYSTEM_SESSION_START_TIME, 0};  // saved moment, UTC

    engine::Weak<EnergyBar>
        energyBar;              // the top bar's energy element; set by the scene builder, may be empty
    bool _isDayChange = false;  // the clock's day flag, taken at start-up; cleared by the daily reset

    /// The mirror holds at least 1.
    bool HaveEnoughEnergy() const;
    /// The out-of-energy flow: opens the purchase popup.
    void OnEnoughEnergyNotAvailable();

    int GetGemCost() const { return GetCurrentGemEnergyData().gemCount; }
    GemEnergyData GetCurrentGemEnergyData() const;
    AdsEnergyData GetCurrentAdsEnergyData() const;
    int AdWatchedCount() const { return adWatchedCount.Value(); }
    void SetAdWatchedCount(int count) { adWatchedCount.SetValue(count); }
    int GemEnergyPurchaseCount() const { return gemEnergyPurchaseCount.Value(); }
    void SetGemEnergyPurchaseCount(int count) { gemEnergyPurchaseCount.SetValue(count); }
    /// The daily reset: when this launch began on a new local day, zeroes both
    /// counters and writes today's local midnight; at most once per launch.
    void CheckForResetGemCost();

    /// refillTime × (maximum − mirror); negative when energy is above the maximum.
    int GetTotalSecondsToRefillEnergyStorage() const;
    /// Saved moment of now minus the saved interval start; negative when the clock went back.
    int GetSecondsToMinus() const;
    /// Shows the countdown and starts the refill routine at seconds, unless one runs.
    void StartTimer(int seconds);
    /// Hides the countdown and ends the refill routine.
    void StopTimer();

    void AddEnergy(int count);
    void SubtractEnergy(int count);
    /// Adds currentEnergy − lastUpdatedEnergy to the wallet when positive.
    void SetEnergy(int lastUpdatedEnergy, int currentEnergy);
    int EnergyConsumedInSession() const { return consumedEnergy; }

    /// Takes the remote energy record's values field by field. A refill time
    /// below 1, a negative maximum or an empty step list is downloaded data
    /// we cannot play with: it is logged and the content's value stays.
    /// Answers whether every field was taken.
    bool ApplyRemoteSettings(const EnergyDataSO& remote);

    int CurrentEnergy() const { return _energyHandler ? _energyHandler->CurrentEnergy() : 0; }
    bool IsRefillRunning() const { return _energyRefillCO.Running(); }
    int RemainingSeconds() const { return remaining_; }  // of the running interval, as last shown
    bool IsInitialized() const { return _isInitialized; }

    /// The saved-moment form of the game clock's UTC now.
    static int NowMoment();

protected:
    void Start() override;  // Init
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

private:
    void Init();
    void InitEnergyHandler();  // the catch-up
    void OnEnergyChange(int oldValue, int newValue);
    void RegisterWalletListener();
    void DeregisterWalletListener();
    void StartEnergyRefillCO(int startTime);
    void StopEnergyRefillCO();
    engine::Routine EnergyRefillCO(int startTime);
    void ShowRemaining(int seconds);

    std::unique_ptr<EnergyHandler> _energyHandler;
    engine::Subscription startTimerToken_, stopTimerToken_, notEnoughToken_;
    engine::RoutineHandle _energyRefillCO;
    bool _isFromPause = false;
    bool _isInitialized = false;
    bool listening_ = false;  // registered on the wallet's "Energy"
    int consumedEnergy = 0;
    int remaining_ = 0;
};

}  // namespace game
