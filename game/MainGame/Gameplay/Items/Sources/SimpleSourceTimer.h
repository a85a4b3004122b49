#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/json/Json.h"
#include "game/MainGame/Gameplay/Items/Sources/LevelBaseItemTimerData.h"

namespace game {

class NewSimpleSourceItemDataSO;

/// The cooldown schedule of one energy source: counts spawns and, when a
/// step's count is reached, starts that step's cooldown and moves to the
/// next step, the steps repeating in a cycle. Owned by its source, made when
/// the source is made or loaded and gone with it.
///
/// The step index is brought back into range (to the first step) whenever it
/// does not fit the schedule in use: a shorter schedule swapped in at an
/// order-level change, or a saved index from a schedule that has changed
/// since, would otherwise be read past its end.
class SimpleSourceTimer final {
public:
    struct TimerPlayerData {
        int dataVersion = 0;                     // the definition's timerDataVersion; written, not compared
        int currentLevel = 0;                    // the order level whose schedule is in use
        int itemCount = 0;                       // spawns since the last cooldown began
        int currentTimerIndex = 0;               // the step whose spawnCount is being counted
        ItemTimerData runningCoolDownTimerData;  // the step whose cooldown runs or ran last
    };

    /// Takes the schedule, its version and its level; keeps the counts and the
    /// step index (brought into range).
    void Init(std::vector<ItemTimerData> steps, int dataVersion, int currentLevel);
    /// The saved record, with the schedule of its saved level. A record that
    /// does not read, or a level the definition no longer covers, starts the
    /// schedule of the current order level afresh (logged).
    void LoadData(const std::string& json, const NewSimpleSourceItemDataSO& definition);
    void OnItemSpawn();
    std::string GetTimerPlayerData() const;
    int RunningCoolDownTime() const { return data_.runningCoolDownTimerData.seconds; }
    const RewardData& RunningCoolDownCost() const { return data_.runningCoolDownTimerData.rechargeCost; }
    const TimerPlayerData& PlayerData() const { return data_; }

    engine::Event<int> onStartTimer;  // the cooldown's seconds
    engine::Event<> onLevelChange;    // the listener calls Init with the current level's schedule

private:
    void FitIndex();

    std::vector<ItemTimerData> steps_;
    TimerPlayerData data_;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SimpleSourceTimer::TimerPlayerData, dataVersion, currentLevel,
                                                itemCount, currentTimerIndex, runningCoolDownTimerData)

}  // namespace game
