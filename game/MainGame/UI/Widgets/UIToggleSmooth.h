#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// A switch whose handle slides between two marks while a fill image follows,
/// in real time, so it slides while the game is paused (settings). The slide
/// belongs to this switch and stops when its object is switched off. On the
/// switch's object; the screen calls Init with the saved state and binds its
/// button to Toggle.
class UIToggleSmooth final : public engine::Behaviour {
public:
    engine::Weak<engine::RectTransform> startPoint;  // handle position while off
    engine::Weak<engine::RectTransform> endPoint;    // handle position while on
    engine::Weak<engine::Image> fillbar;             // fill amount 0 off, 1 on
    engine::Weak<engine::RectTransform> handle;
    float speed = 0.5f;  // seconds of one slide, real time
    bool isOn = false;
    engine::AnimationCurve curve;   // slide progress 0..1 to blend 0..1
    engine::Vector2 side;           // fill at the start (x) and the end (y) of the slide
    engine::Vector3 startPosition;  // world position where the slide starts
    engine::Vector3 endPosition;    // and ends

    /// Handle and fill jump to the current state.
    void UpdateUI();
    /// Slides from the current state to the other one and flips isOn at once.
    void Animate();
    void Init(bool on);  // sets the state without a slide
    void Toggle();       // UpdateUI, Animate, click sound

    std::unique_ptr<engine::Component> Clone() const override;

private:
    engine::Routine Slide();
    void Apply(float p);
};

}  // namespace game
