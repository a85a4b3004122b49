#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {

/// Clips everything below its object to the rect of the graphic on the same
/// object (the graphic's shape is taken as its rect). showMaskGraphic = false
/// hides that graphic itself. Lives next to the masking Image.
class Mask final : public Behaviour {
public:
    bool showMaskGraphic = true;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Mask>(*this); }
};

}  // namespace engine
