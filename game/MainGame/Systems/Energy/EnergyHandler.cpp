#include "game/MainGame/Systems/Energy/EnergyHandler.h"

#include <algorithm>
#include <cstdint>

namespace game {

void EnergyHandler::Init(const EnergyDataSO& settings, int lastUpdatedEnergy, int sessionTimeDifference) {
    _energySystemData = settings;
    int refillTime = std::max(1, settings.refillTime);
    int maximum = settings.maxEnergyCount;
    if (lastUpdatedEnergy >= maximum) {
        _currentEnergy = lastUpdatedEnergy;  // energy bought above the maximum is kept
        return;
    }
    // A negative difference would give negative units and a mirror below the
    // wallet: sources would refuse while the wallet still holds energy.
    int elapsed = std::max(0, sessionTimeDifference);
    int units = elapsed / refillTime;
    int energy = std::clamp(lastUpdatedEnergy + std::min(units, maximum), lastUpdatedEnergy, maximum);
    _currentEnergy = energy;
    if (energy < maximum) {
        onStartTimer.Invoke(static_cast<int>(std::int64_t{refillTime} * (std::int64_t{units} + 1) - elapsed));
    } else {
        onStopTimer.Invoke();
    }
}

void EnergyHandler::AddEnergy(int count) {
    _currentEnergy += count;
    if (_currentEnergy >= _energySystemData.maxEnergyCount) onStopTimer.Invoke();
}

void EnergyHandler::RemoveEnergy(int count) {
    if (_currentEnergy < count) {
        onNotHaveEnoughEnergy.Invoke();
        return;
    }
    int maximum = _energySystemData.maxEnergyCount;
    if (_currentEnergy >= maximum && _currentEnergy - count < maximum)
        onStartTimer.Invoke(std::max(1, _energySystemData.refillTime));
    _currentEnergy -= count;
}

}  // namespace game
