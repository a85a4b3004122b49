#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/world/SpriteRenderer.h"

namespace game {

/// A progress bar in the world: stretches a tiled or sliced sprite to the
/// given width (the charge bar of board sources). On the source's object.
class SpriteRendererFillBar final : public engine::Behaviour {
public:
    engine::Weak<engine::SpriteRenderer> fillBar;  // drawn Sliced or Tiled, so `size` applies

    /// The renderer's width becomes fill (world units); the height stays.
    void SetFillBar(float fill);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<SpriteRendererFillBar>(*this);
    }
};

}  // namespace game
