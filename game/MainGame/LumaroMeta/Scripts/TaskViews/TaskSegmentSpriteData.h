#pragma once
#include "engine/render/Sprite.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/ENVIRONMENT_TYPE.h"

namespace game {

/// The pictures of a progress-bar segment in one environment.
struct TaskSegmentSpriteData {
    ENVIRONMENT_TYPE environment_Type = ENVIRONMENT_TYPE::NONE;
    engine::SpritePtr defaultSprite;
    engine::SpritePtr halfCompleteSprite;
};

}  // namespace game
