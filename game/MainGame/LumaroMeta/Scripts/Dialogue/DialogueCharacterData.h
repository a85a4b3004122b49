#pragma once
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// Who says a chat line and with which face: the speaker's id keys its
/// skeleton and colour, the expression picks the idle clip "Idle_" + id.
struct DialogueCharacterData {
    ComponentId characterId;
    ComponentId expressionId;
};

}  // namespace game
