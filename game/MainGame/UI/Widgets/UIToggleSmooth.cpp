/*
 * Slides a switch's handle and fill between two marks. Toggle snaps both to the current state;
 * Animate then records the ends of the slide, flips isOn and starts Slide, which feeds a progress
 * from 0 to 1 into Apply, one step a frame. During the slide isOn already holds the state being
 * moved to.
 */
#include "game/MainGame/UI/Widgets/UIToggleSmooth.h"

#include "engine/core/Time.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"

namespace game {
namespace {

engine::Vector3 PositionOf(const engine::Weak<engine::RectTransform>& mark) {
    engine::RectTransform* rect = mark.Get();
    return rect != nullptr ? rect->transform().position() : engine::Vector3{};
}

}  // namespace

std::unique_ptr<engine::Component> UIToggleSmooth::Clone() const {
    return std::make_unique<UIToggleSmooth>(*this);
}

void UIToggleSmooth::UpdateUI() {
    if (engine::RectTransform* knob = handle.Get())
        knob->transform().SetPosition(PositionOf(isOn ? endPoint : startPoint));
    if (engine::Image* fill = fillbar.Get()) fill->SetFillAmount(isOn ? 1.0f : 0.0f);
}

void UIToggleSmooth::Animate() {
    // The branches read isOn before the flip below, so a switch that is on travels from endPoint
    // back to startPoint.
    if (isOn) {
        side = {1.0f, 0.0f};
        startPosition = PositionOf(endPoint);
        endPosition = PositionOf(startPoint);
    } else {
        side = {0.0f, 1.0f};
        startPosition = PositionOf(startPoint);
        endPosition = PositionOf(endPoint);
    }
    // A slide still running would go on writing the same handle and fill.
    StopAllCoroutines();
    isOn = !isOn;
    // A switch that is off screen cannot run a slide: show the end state at once.
    if (!isActiveAndEnabled() || speed <= 0.0f) {
        Apply(1.0f);
        return;
    }
    StartCoroutine(Slide());
}

void UIToggleSmooth::Init(bool on) {
    isOn = on;
    UpdateUI();
}

void UIToggleSmooth::Toggle() {
    UpdateUI();
    Animate();
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

engine::Routine UIToggleSmooth::Slide() {
    // With speed 0.5 a frame of 0.1 s adds 0.2. The last step can pass 1 and end the loop
    // unapplied, hence the final Apply.
    for (float p = 0.0f; p < 1.0f; p += engine::Time::UnscaledDeltaTime() / speed) {
        Apply(p);
        co_await engine::NextFrame();
    }
    Apply(1.0f);
}

void UIToggleSmooth::Apply(float p) {
    float at = curve.Evaluate(p);
    // With side {1, 0}, a blend of 0.25 gives a fill of 0.75.
    if (engine::Image* fill = fillbar.Get()) fill->SetFillAmount(side.x + (side.y - side.x) * at);
    if (engine::RectTransform* knob = handle.Get())
        knob->transform().SetPosition(startPosition + (endPosition - startPosition) * at);
}

}  // namespace game
