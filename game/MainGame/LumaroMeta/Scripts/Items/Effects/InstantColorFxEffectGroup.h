#pragma once
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantMaterialFxEffect.h"

namespace game {

/// Sets several colours of a bone's material at once, in list order.
/// An instant item effect on the item object or below it; lives with it.
class InstantColorFxEffectGroup final : public InstantMaterialFxEffect<engine::Color32> {
public:
    std::vector<MaterialProperty<engine::Color32>> colorProperties;

    std::vector<MaterialProperty<engine::Color32>*> Properties() override {
        std::vector<MaterialProperty<engine::Color32>*> all;
        for (MaterialProperty<engine::Color32>& property : colorProperties)
            all.push_back(&property);
        return all;
    }
};

}  // namespace game
