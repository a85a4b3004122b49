/*
 * Drives a repeating list of cooldown steps by counting spawns. Each spawn raises a count; when
 * the current step's spawnCount is reached, that step is copied as the running cooldown, the index
 * moves on and the listener is told the seconds. Init or LoadData must have supplied the steps
 * first, since a spawn without any is ignored.
 */
#include "game/MainGame/Gameplay/Items/Sources/SimpleSourceTimer.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/MainGame/Gameplay/Items/Sources/NewSimpleSourceItemDataSO.h"
#include "game/MainGame/Gameplay/Items/Sources/OrderLevel.h"

namespace game {

void SimpleSourceTimer::FitIndex() {
    const int count = static_cast<int>(steps_.size());
    if (data_.currentTimerIndex < 0 || data_.currentTimerIndex >= count) data_.currentTimerIndex = 0;
}

void SimpleSourceTimer::Init(std::vector<ItemTimerData> steps, int dataVersion, int currentLevel) {
    steps_ = std::move(steps);
    data_.dataVersion = dataVersion;
    data_.currentLevel = currentLevel;
    FitIndex();
}

void SimpleSourceTimer::LoadData(const std::string& json, const NewSimpleSourceItemDataSO& definition) {
    TimerPlayerData loaded;
    if (engine::json::TryRead(json, loaded)) {
        try {
            // The lookup comes before data_ is replaced, so a throw for an unknown level leaves
            // both members as they were for the restart below.
            steps_ = definition.GetItemTimerDataByLevel(loaded.currentLevel);
            data_ = loaded;
            FitIndex();
            return;
        } catch (const std::logic_error&) {
            // A level the definition no longer covers: start the current one below.
        }
    }
    engine::Log::Warning("source: timer record of " + definition.ItemId() + " not usable; starting afresh");
    const int level = CurrentOrderLevel();
    data_ = TimerPlayerData{};
    Init(definition.GetItemTimerDataByLevel(level), definition.timerDataVersion, level);
}

void SimpleSourceTimer::OnItemSpawn() {
    if (steps_.empty()) return;
    FitIndex();
    data_.itemCount += 1;
    // With a spawnCount of 3, the first two spawns return here and the third resets the count and
    // starts the cooldown.
    if (data_.itemCount < steps_[data_.currentTimerIndex].spawnCount) return;
    data_.itemCount = 0;
    const int level = CurrentOrderLevel();
    if (data_.currentLevel != level) {
        onLevelChange.Invoke();
        data_.currentLevel = level;
        // The listener may have replaced steps_ through Init, possibly with a shorter or empty
        // list, so index and emptiness are checked again before the access below.
        FitIndex();
        if (steps_.empty()) return;
    }
    data_.runningCoolDownTimerData = steps_[data_.currentTimerIndex];
    data_.currentTimerIndex =
        data_.currentTimerIndex + 1 < static_cast<int>(steps_.size()) ? data_.currentTimerIndex + 1 : 0;
    onStartTimer.Invoke(data_.runningCoolDownTimerData.seconds);
}

std::string SimpleSourceTimer::GetTimerPlayerData() const {
    return engine::json::Write(data_);
}

}  // namespace game
