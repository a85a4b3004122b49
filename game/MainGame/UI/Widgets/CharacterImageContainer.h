#pragma once
#include "engine/core/GameObject.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// Content record pairing a character id with the template of that
/// character's skeletal figure, for screens that show a character picture.
/// Held by value by whoever lists the characters.
struct CharacterImageContainer {
    ComponentId characterId;
    engine::Template characterRigAnimation;  // builds the character's figure; empty build: none
};

}  // namespace game
