#pragma once
#include "engine/material/Material.h"
#include "engine/material/MaterialPropertyBlock.h"

namespace engine {

/// The material side of one renderer: its shared material, its own instance
/// (made on first use of material(), so a renderer nobody restyles never
/// copies) and its property block. Renderers hold one by value.
class MaterialSlot final {
public:
    /// The material as assigned; writing to it changes every renderer that shares it.
    const MaterialPtr& sharedMaterial() const { return shared_; }
    void SetSharedMaterial(MaterialPtr material);

    /// This renderer's own copy of the shared material, made on first call and
    /// then kept; null when the renderer has no material at all.
    Material* material();
    /// Replaces the instance (and the shared material) with the given one.
    void SetMaterial(MaterialPtr material);
    bool HasInstance() const { return instanced_; }

    /// What the renderer draws with: the instance once there is one, else the shared material.
    const Material* ActiveMaterial() const { return shared_.get(); }

    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    const MaterialPropertyBlock& PropertyBlock() const { return block_; }

private:
    MaterialPtr shared_;  // becomes the instance once one is made
    bool instanced_ = false;
    MaterialPropertyBlock block_;
};

}  // namespace engine
