#pragma once
#include "engine/json/Json.h"
#include "game/MainGame/Tutorial/TutorialType.h"

namespace game {

/// One tutorial's saved progress; the whole list is one JSON array under
/// "TUTORIAL_DATA_KEY". Types and states are written as their numbers.
struct TutorialPlayerData {
    TutorialType type = TutorialType::None;
    TutorialState state = TutorialState::NotComplete;
    int lastRunningStep = 0;  // the step to run next; 0 between runs
    int repeatedTime = 0;     // finished runs

    bool operator==(const TutorialPlayerData& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TutorialPlayerData, type, state, lastRunningStep,
                                                repeatedTime)

}  // namespace game
