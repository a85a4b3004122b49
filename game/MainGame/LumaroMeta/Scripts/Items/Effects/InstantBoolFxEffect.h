#pragma once
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantMaterialFxEffect.h"

namespace game {

/// Switches one flag of a bone's material at once (written as 1 or 0).
/// An instant item effect on the item object or below it; lives with it.
class InstantBoolFxEffect final : public InstantMaterialFxEffect<bool> {
public:
    MaterialProperty<bool> textureProperty;

    std::vector<MaterialProperty<bool>*> Properties() override { return {&textureProperty}; }
};

}  // namespace game
