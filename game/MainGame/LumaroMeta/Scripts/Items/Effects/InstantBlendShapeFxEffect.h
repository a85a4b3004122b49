#pragma once
#include <string>

#include "engine/core/Weak.h"
#include "engine/rig/SkinnedPart.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/IBoneItemTarget.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/ItemFxEffectBase.h"

namespace game {

/// Sets one blend shape of a bone's skinned part at once (a smile, an open
/// mouth). An instant item effect; the bone's renderer must be a skinned part.
class InstantBlendShapeFxEffect final : public ItemFxEffectBase, public IBoneItemTarget<engine::Renderer> {
public:
    int propertyIndex = 0;                          // blend shape number
    engine::Weak<engine::SkinnedPart> skinnedMesh;  // set by Set
    std::string boneName;
    float value = 0.0f;  // weight, 0..100

    void Init() override {}
    void PlayEffect() override;
    std::string BoneName() const override;
    /// Throws std::invalid_argument for no renderer or one that is not a skinned part.
    void Set(engine::Renderer* target) override;
};

}  // namespace game
