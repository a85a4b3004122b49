#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "engine/world/SpriteRenderer.h"

namespace game {

/// Gives a bubble's material its own noise offset and time offset, so that
/// bubbles side by side do not shimmer in step. Lives on the bubble item's
/// object; draws afresh each time it is enabled.
class BubbleShader final : public engine::Behaviour {
public:
    engine::Vector2 offset{0.0f, 1.0f};  // range of the noise offset ("_Noise_ST" z and w)
    engine::Weak<engine::SpriteRenderer> spriteRenderer;
    engine::Material* mat = nullptr;  // the renderer's own instance, this call only
    engine::Vector4 value;
    engine::Vector2 timeOff{-1.0f, 1.0f};  // range of "_TimeOffset"

    void ResetBubble();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<BubbleShader>(*this);
    }

protected:
    void OnEnable() override;
};

}  // namespace game
