/*
 * Steps the engine's time scale up or down by one and shows the result in a label. No copy of the
 * speed is kept: each click and each redraw reads the engine's own value, so a change made
 * elsewhere is taken into account.
 */
#include "game/MainGame/Debug/Meta/TimeScaleUtility.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Debug/DebugPanelBuilder.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

// The minimum caps a fractional step, so 9.5 becomes 10. A scale already at or above the limit is
// left as it is, and only the label is redrawn.
void TimeScaleUtility::OnIncreaseClick() {
    const float scale = engine::Time::TimeScale();
    if (scale < kMaxScale) engine::Time::SetTimeScale(std::min(kMaxScale, scale + 1.0f));
    ShowSpeed();
}

// Mirrors the increase: 1.5 becomes 1. A scale below the minimum is not raised, so a scale of 0
// stays 0.
void TimeScaleUtility::OnDecreseClick() {
    const float scale = engine::Time::TimeScale();
    if (scale > kMinScale) engine::Time::SetTimeScale(std::max(kMinScale, scale - 1.0f));
    ShowSpeed();
}

void TimeScaleUtility::OnEnable() {
    ShowSpeed();
}

void TimeScaleUtility::ShowSpeed() {
    engine::Text* text = speedText.Get();
    if (text == nullptr) return;
    const float scale = engine::Time::TimeScale();
    // A whole scale of 3 prints as "Speed x3". Any other goes through std::to_string for floats,
    // which writes six decimals, so 2.5 prints as "Speed x2.500000".
    const bool whole = scale == std::floor(scale);
    text->SetText("Speed x" + (whole ? std::to_string(static_cast<int>(scale)) : std::to_string(scale)));
}

TimeScaleUtility& TimeScaleUtility::Template(engine::GameObject& parent, float x, float y) {
    engine::GameObject& row = engine::GameObject::Create("TimeScale", &parent);
    row.AddComponent<engine::RectTransform>().SetStretch();
    TimeScaleUtility& speed = row.AddComponent<TimeScaleUtility>();
    engine::Weak<TimeScaleUtility> weak(&speed);
    const float h = DebugPanelBuilder::kRowHeight;
    // The button centres lie 85 either side of x. Each inner edge is then 57 away, just clear of
    // the label's half width of 55.
    PopupBuilder::LabelledButton(row, "DecreaseButton", "-", {x - 85.0f, y}, {56.0f, h},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (TimeScaleUtility* target = weak.Get()) target->OnDecreseClick();
                                 });
    speed.speedText = &DebugPanelBuilder::Caption(row, "SpeedText", "", {x, y}, {110.0f, h});
    PopupBuilder::LabelledButton(row, "IncreaseButton", "+", {x + 85.0f, y}, {56.0f, h},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (TimeScaleUtility* target = weak.Get()) target->OnIncreaseClick();
                                 });
    return speed;
}

}  // namespace game
