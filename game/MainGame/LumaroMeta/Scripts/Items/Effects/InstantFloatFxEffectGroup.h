#pragma once
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantMaterialFxEffect.h"

namespace game {

/// Sets several floats of a bone's material at once, in list order.
/// An instant item effect on the item object or below it; lives with it.
class InstantFloatFxEffectGroup final : public InstantMaterialFxEffect<float> {
public:
    std::vector<MaterialProperty<float>> floatProperties;

    std::vector<MaterialProperty<float>*> Properties() override {
        std::vector<MaterialProperty<float>*> all;
        for (MaterialProperty<float>& property : floatProperties)
            all.push_back(&property);
        return all;
    }
};

}  // namespace game
