#pragma once
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantMaterialFxEffect.h"

namespace game {

/// Sets one four-component vector of a bone's material at once (an offset).
/// An instant item effect on the item object or below it; lives with it.
class InstantVector4FxEffect final : public InstantMaterialFxEffect<engine::Vector4> {
public:
    MaterialProperty<engine::Vector4> vector2Property;

    std::vector<MaterialProperty<engine::Vector4>*> Properties() override { return {&vector2Property}; }
};

}  // namespace game
