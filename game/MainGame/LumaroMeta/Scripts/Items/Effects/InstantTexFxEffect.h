#pragma once
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantMaterialFxEffect.h"

namespace game {

/// Sets one texture of a bone's material at once ("_MainTex" restyles the picture).
/// An instant item effect on the item object or below it; lives with it.
class InstantTexFxEffect final : public InstantMaterialFxEffect<engine::SpritePtr> {
public:
    MaterialProperty<engine::SpritePtr> textureProperty;

    std::vector<MaterialProperty<engine::SpritePtr>*> Properties() override { return {&textureProperty}; }
};

}  // namespace game
