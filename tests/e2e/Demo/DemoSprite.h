#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/input/EventHandlers.h"

namespace demo {

/// A tappable sprite of the demo's world: a click that reaches it through the
/// camera's physics raycaster turns its tint to the next colour and counts up
/// the saved number of sprite taps. On each demo sprite object, next to its
/// SpriteRenderer and BoxCollider2D.
class DemoSprite final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static constexpr const char* kTapsKey = "Demo.SpriteTaps";

    int taps() const { return taps_; }  // this sprite's, this run

    void OnPointerClick(engine::PointerEventData& eventData) override;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DemoSprite>(*this); }

private:
    int taps_ = 0;
};

}  // namespace demo
