#pragma once
#include "engine/core/Behaviour.h"
#include "game/MainGame/SoundHandling/SoundType.h"

namespace game {

/// Plays one sound when a button or an animation event calls PlaySound.
/// Placed on objects by the scene or template that builds them, which also
/// binds PlaySound; lives as long as its object.
class SoundClipPlayer final : public engine::Behaviour {
public:
    SoundType soundType = SoundType::None;  // set by the builder
    float volume = 1.0f;                    // authored, but not applied

    /// Plays soundType through SoundHandler. A type without a sound is bad
    /// content: throws std::runtime_error "No Sound Type Found Please Create
    /// SO and Event For <type> on <object>". Nothing happens while no
    /// handler is up.
    void PlaySound();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<SoundClipPlayer>(*this);
    }
};

}  // namespace game
