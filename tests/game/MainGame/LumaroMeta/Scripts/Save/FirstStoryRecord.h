#pragma once

namespace game::testing {

// The story save a new player starts with, to the letter.
inline constexpr const char* kFirstStoryRecord =
    R"({"scenariosData":[{"IsUnlocked":true,"IsCompleted":false,"currentDefaultAnimationProgress":0.0,)"
    R"("characterSaveData":{"playerTaskProgress":[],"itemSaveData":[],"itemUnlockData":[],"associatedTasksIdHash":""},)"
    R"("roomSaveData":{"playerTaskProgress":[],"itemSaveData":[],"itemUnlockData":[],"associatedTasksIdHash":""}}],)"
    R"("unlockedScenarioIndex":1,"playerName":"player"})";

}  // namespace game::testing
