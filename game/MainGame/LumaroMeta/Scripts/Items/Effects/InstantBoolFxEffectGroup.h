#pragma once
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantMaterialFxEffect.h"

namespace game {

/// Switches several flags of a bone's material at once, in list order.
/// An instant item effect on the item object or below it; lives with it.
class InstantBoolFxEffectGroup final : public InstantMaterialFxEffect<bool> {
public:
    std::vector<MaterialProperty<bool>> booleanProperties;

    std::vector<MaterialProperty<bool>*> Properties() override {
        std::vector<MaterialProperty<bool>*> all;
        for (MaterialProperty<bool>& property : booleanProperties)
            all.push_back(&property);
        return all;
    }
};

}  // namespace game
