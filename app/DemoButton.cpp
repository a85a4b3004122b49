/*
 * Start loads the saved count; Update then remembers where a press began and judges it on release,
 * saving and relabelling after a click.
 */
#include "app/DemoButton.h"

#include "app/DemoWidget.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"

namespace app {

void DemoButton::Start() {
    widget_ = GetComponent<DemoWidget>();
    clicks_ = engine::Prefs::GetInt(kTapsKey, 0);
    ShowCount();
}

void DemoButton::Update() {
    DemoWidget* widget = widget_.Get();
    if (widget == nullptr) return;
    engine::Vector3 mouse = engine::Input::mousePosition();
    bool inside = widget->rect.Contains(engine::Vector2(mouse.x, mouse.y));
    // The press is read before the release, so both arriving in one frame still make a click.
    if (engine::Input::GetMouseButtonDown(0)) pressedInside_ = inside;
    if (!engine::Input::GetMouseButtonUp(0)) return;
    bool clicked = pressedInside_ && inside;
    pressedInside_ = false;
    if (!clicked) return;
    ++clicks_;
    engine::Prefs::SetInt(kTapsKey, clicks_);
    ShowCount();
}

void DemoButton::ShowCount() {
    if (DemoWidget* widget = widget_.Get()) widget->label = "Tapped " + std::to_string(clicks_);
}

}  // namespace app
