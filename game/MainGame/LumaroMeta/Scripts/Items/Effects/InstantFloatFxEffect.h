#pragma once
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantMaterialFxEffect.h"

namespace game {

/// Sets one float of a bone's material at once (an opacity, a blackout).
/// An instant item effect on the item object or below it; lives with it.
class InstantFloatFxEffect final : public InstantMaterialFxEffect<float> {
public:
    MaterialProperty<float> floatProperty;

    std::vector<MaterialProperty<float>*> Properties() override { return {&floatProperty}; }
};

}  // namespace game
