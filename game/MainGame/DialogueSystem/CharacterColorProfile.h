#pragma once
#include "engine/json/JsonMath.h"
#include "engine/math/Color.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// The colour of a speaker's chat boxes and name base.
struct CharacterColorProfile {
    ComponentId characterId;
    engine::Color color = engine::Color::White();
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CharacterColorProfile, characterId, color)

}  // namespace game
