/*
 * Moves a slider and its label either at once or as a stepped count. StartFillValue launches
 * Count, which advances a whole number towards the target and starts one Slide per step; Slide
 * moves the slider frame by frame and writes the label on arrival. The slider is reached through
 * Slider(), which throws a ContentError when none is bound, and Template builds a bar with that
 * binding made.
 */
#include "game/MainGame/UI/Widgets/FillBar.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/content/ContentError.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {
namespace {

std::string Label(int value, float maximum) {
    return std::to_string(value) + "/" + std::to_string(static_cast<int>(maximum));
}

}  // namespace

FillBar& FillBar::Template(engine::GameObject& parent, const std::string& name, engine::Vector2 anchorMin,
                           engine::Vector2 anchorMax, engine::Color trackColour, engine::Color fillColour) {
    engine::GameObject& track = PopupBuilder::Decoration(parent, name, anchorMin, anchorMax, trackColour);
    track.SetActive(true);
    engine::GameObject& fill =
        PopupBuilder::Decoration(track, "Fill", {0.0f, 0.0f}, {0.0f, 1.0f}, fillColour);
    fill.SetActive(true);
    engine::Slider& slider = track.AddComponent<engine::Slider>();
    slider.interactable = false;
    slider.fillRect = fill.GetComponent<engine::RectTransform>();
    slider.SetMinValue(0.0f);
    slider.SetMaxValue(1.0f);
    slider.SetValueWithoutNotify(0.0f);
    FillBar& bar = track.AddComponent<FillBar>();
    bar._slider = &slider;
    return bar;
}

std::unique_ptr<engine::Component> FillBar::Clone() const {
    std::unique_ptr<FillBar> copy = std::make_unique<FillBar>(*this);
    // The copy starts with an empty handle, so it does not share the count running on the
    // original.
    copy->count_ = {};
    return copy;
}

engine::Slider& FillBar::Slider() const {
    engine::Slider* slider = _slider.Get();
    if (slider == nullptr) throw engine::ContentError(gameObject().Path(), "_slider", "is not set");
    return *slider;
}

void FillBar::SetFillValue(engine::Text* progressText, int fillValue, int maxValue) {
    engine::Slider& slider = Slider();
    // The slider is set before the label reads its value back.
    SetFillValue(fillValue, maxValue);
    if (progressText != nullptr)
        progressText->SetText(
            Label(static_cast<int>(std::ceil(slider.value())), static_cast<float>(maxValue)));
}

void FillBar::SetFillValue(int fillValue, int maxValue) {
    engine::Slider& slider = Slider();
    slider.SetMaxValue(static_cast<float>(maxValue));
    slider.SetValue(static_cast<float>(fillValue));
}

void FillBar::StartFillValue(engine::Text* progressText, int fillValue, int maxValue,
                             std::function<void()> endAction) {
    Slider().SetMaxValue(static_cast<float>(maxValue));
    // The old count is stopped before its handle is overwritten, so two counts do not step towards
    // different targets.
    count_.Stop();
    count_ = StartCoroutine(Count(engine::Weak<engine::Text>(progressText), fillValue, std::move(endAction)));
}

engine::Routine FillBar::Count(engine::Weak<engine::Text> label, int target,
                               std::function<void()> endAction) {
    // Drops any fraction, so a slider caught at 4.6 counts on from 4.
    int counted = static_cast<int>(Slider().value());
    double perStep = static_cast<double>(target - counted) / (kCountSeconds * kStepsPerSecond);
    // Rounds away from zero, so the step is never 0 while a distance remains and the loop ends.
    // From 0 to 20, 2.5 becomes 3 and the count goes 3, 6, 9 up to 18, then 20; from 0 to 3 it
    // takes three steps of 1.
    int step = static_cast<int>(target >= counted ? std::ceil(perStep) : std::floor(perStep));
    while (counted != target) {
        // The clamp makes the last step land exactly on the target, which the loop condition
        // relies on.
        counted = step > 0 ? std::min(counted + step, target) : std::max(counted + step, target);
        // Starts from where the slider stands now, not from the last whole count, so the bar does
        // not jump.
        StartCoroutine(Slide(label, Slider().value(), counted));
        co_await engine::WaitSeconds(1.0 / kStepsPerSecond);
    }
    // Reached without any wait when the slider already stood at the target.
    if (endAction) endAction();
}

engine::Routine FillBar::Slide(engine::Weak<engine::Text> label, float from, int to) {
    for (float t = 0.0f; t < 1.0f;) {
        t += engine::Time::DeltaTime() * kStepsPerSecond;
        // Capping t keeps a long frame from overshooting: if t goes 0.4, 0.8, 1.2 on the way from
        // 3 to 6, the slider shows 4.2, 5.4 and 6.
        Slider().SetValue(from + (static_cast<float>(to) - from) * std::min(t, 1.0f));
        if (t >= 1.0f) break;
        co_await engine::NextFrame();
    }
    if (engine::Text* text = label.Get()) text->SetText(Label(to, Slider().maxValue()));
}

}  // namespace game
