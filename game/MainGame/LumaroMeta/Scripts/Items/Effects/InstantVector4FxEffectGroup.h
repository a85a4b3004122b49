#pragma once
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantMaterialFxEffect.h"

namespace game {

/// Sets several vectors of a bone's material at once, in list order.
/// An instant item effect on the item object or below it; lives with it.
class InstantVector4FxEffectGroup final : public InstantMaterialFxEffect<engine::Vector4> {
public:
    std::vector<MaterialProperty<engine::Vector4>> vector4Properties;

    std::vector<MaterialProperty<engine::Vector4>*> Properties() override {
        std::vector<MaterialProperty<engine::Vector4>*> all;
        for (MaterialProperty<engine::Vector4>& property : vector4Properties)
            all.push_back(&property);
        return all;
    }
};

}  // namespace game
