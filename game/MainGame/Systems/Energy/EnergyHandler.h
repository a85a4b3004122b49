#pragma once
#include "engine/core/Event.h"
#include "game/MainGame/Systems/Energy/EnergyDataSO.h"

namespace game {

/// The energy model: a mirror of the wallet's "Energy" and the decisions on
/// when the refill countdown starts and stops. It changes no wallet value and
/// runs no routine; it tells its owner through the three callback lists.
/// Made and owned by GameEnergyHandler at start-up, for the whole run.
class EnergyHandler final {
public:
    engine::Event<int> onStartTimer;        // seconds left in the current interval
    engine::Event<> onStopTimer;            // energy reached the maximum
    engine::Event<> onNotHaveEnoughEnergy;  // a spend larger than the mirror

    /// The catch-up: keeps the settings and sets the mirror to lastUpdatedEnergy
    /// plus the whole units refilled in sessionTimeDifference seconds, up to
    /// the maximum; raises onStartTimer with the seconds left in the running
    /// interval while below the maximum, else onStopTimer. Energy at or above
    /// the maximum is kept and raises nothing. A negative difference (a clock
    /// that went back) counts as none, so the mirror never falls below the wallet.
    void Init(const EnergyDataSO& settings, int lastUpdatedEnergy, int sessionTimeDifference);

    /// The wallet gained count: mirror += count; onStopTimer once at or above the maximum.
    void AddEnergy(int count);
    /// The wallet lost count. More than the mirror holds raises
    /// onNotHaveEnoughEnergy and keeps the mirror; a drop from at or above the
    /// maximum to below it raises onStartTimer with a full interval.
    void RemoveEnergy(int count);
    bool HaveEnoughEnergy(int count) const { return _currentEnergy >= count; }
    void SetEnergy(int count) { _currentEnergy = count; }  // raises nothing
    void StartTimer(int seconds) { onStartTimer.Invoke(seconds); }
    void StopTimer() { onStopTimer.Invoke(); }

    int CurrentEnergy() const { return _currentEnergy; }
    const EnergyDataSO& Settings() const { return _energySystemData; }
    void SetSettings(const EnergyDataSO& settings) { _energySystemData = settings; }

private:
    int _currentEnergy = 0;
    EnergyDataSO _energySystemData;
};

}  // namespace game
