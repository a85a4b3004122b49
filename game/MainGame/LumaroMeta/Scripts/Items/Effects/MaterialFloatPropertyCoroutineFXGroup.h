#pragma once
#include <string>
#include <vector>

#include "engine/material/Renderer.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/CoroutineItemFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/MaterialFloatPropertyFX.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/IBoneItemTarget.h"

namespace game {

/// Drives several floats of a bone's material over `time` seconds, each
/// along its own curve (an opacity rising while a blackout falls).
class MaterialFloatPropertyCoroutineFXGroup final : public CoroutineItemFxEffect,
                                                    public IBoneItemTarget<engine::Renderer> {
public:
    std::vector<MaterialFloatPropertyFX> materialFloatProperties;
    std::string boneName;
    float time = 0.5f;  // seconds

    engine::Routine EffectCoroutine() override;
    std::string BoneName() const override;
    void Set(engine::Renderer* target) override;
};

}  // namespace game
