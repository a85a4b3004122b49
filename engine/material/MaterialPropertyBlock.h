#pragma once
#include "engine/material/MaterialPropertySet.h"

namespace engine {

/// Per-renderer overrides of material values: a renderer draws with its
/// material, and every value set in its block replaces the material's one,
/// without making a material copy. Renderers keep their block by value;
/// callers read it out (GetPropertyBlock), change it and write it back.
class MaterialPropertyBlock final : public MaterialPropertySet {
public:
    void Clear() { ClearProperties(); }
    bool IsEmpty() const { return NoProperties(); }
};

}  // namespace engine
