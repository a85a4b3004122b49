#pragma once
#include <string>

#include "engine/material/MaterialSlot.h"

namespace engine {

/// One renderer of a split skeleton: it draws the slots from firstSlot to
/// lastSlot of the draw order (positions in the order, both included) at
/// its own sorting order, with its own material and property block, so
/// other objects can sit between parts of one figure. Held by value in its
/// SkeletonRenderSeparator.
class SkeletonPartsRenderer final {
public:
    std::string name;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    int firstSlot = 0;  // position in the draw order
    int lastSlot = -1;  // position in the draw order; -1 = to the end
    bool enabled = true;
    MaterialSlot materials;

    // The renderer calls the game makes.
    Material* material() { return materials.material(); }
    const MaterialPtr& sharedMaterial() const { return materials.sharedMaterial(); }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { materials.GetPropertyBlock(block); }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { materials.SetPropertyBlock(block); }
};

}  // namespace engine
