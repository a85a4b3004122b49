#pragma once
#include "engine/core/Behaviour.h"
#include "engine/material/MaterialSlot.h"

namespace engine {

/// What every drawn component shares: its material slot (shared material,
/// own instance, property block). Sprite renderers, skeletons and skinned
/// parts derive from it, so code that restyles "a renderer" need not know
/// which kind it holds.
class Renderer : public Behaviour {
public:
    MaterialSlot materials;

    Renderer() = default;
    /// A copy shares the material the original draws with and makes its own
    /// instance on first use; the property block is copied.
    Renderer(const Renderer& other);
    Renderer& operator=(const Renderer&) = delete;

    /// This renderer's own material instance. A renderer that was never given a
    /// material gets a plain one here, as every drawn thing has a material.
    Material* material();
    const MaterialPtr& sharedMaterial() const { return materials.sharedMaterial(); }
    void SetSharedMaterial(MaterialPtr material) { materials.SetSharedMaterial(std::move(material)); }

    void GetPropertyBlock(MaterialPropertyBlock& block) const { materials.GetPropertyBlock(block); }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { materials.SetPropertyBlock(block); }
};

}  // namespace engine
