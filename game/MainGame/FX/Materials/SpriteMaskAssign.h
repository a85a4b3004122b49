#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/world/SpriteMask.h"
#include "engine/world/SpriteRenderer.h"

namespace game {

/// Makes a sprite mask take the shape of a renderer's current sprite, when
/// the component starts and whenever it is enabled (isAssign set).
class SpriteMaskAssign final : public engine::Behaviour {
public:
    engine::Weak<engine::SpriteMask> spriteMask;
    engine::Weak<engine::SpriteRenderer> spriteRenderer;
    bool isAssign = true;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<SpriteMaskAssign>(*this);
    }

protected:
    void Start() override { Assign(); }
    void OnEnable() override { Assign(); }

private:
    void Assign();
};

}  // namespace game
