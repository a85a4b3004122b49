#pragma once
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantMaterialFxEffect.h"

namespace game {

/// Sets one colour of a bone's material at once (a tint).
/// An instant item effect on the item object or below it; lives with it.
class InstantColorFxEffect final : public InstantMaterialFxEffect<engine::Color32> {
public:
    MaterialProperty<engine::Color32> colorProperty;

    std::vector<MaterialProperty<engine::Color32>*> Properties() override { return {&colorProperty}; }
};

}  // namespace game
