/*
 * Keeps a click count in step between a field, the saved preferences and a label: loaded once on
 * waking, then raised, saved and shown at each click while enabled.
 */
#include "tests/e2e/Demo/DemoButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace demo {

void DemoButton::Awake() {
    if (engine::GameObject* label = gameObject().Find("Label")) label_ = label->GetComponent<engine::Text>();
    clicks_ = engine::Prefs::GetInt(kTapsKey, 0);
    ShowCount();
}

void DemoButton::OnEnable() {
    engine::Button* button = GetComponent<engine::Button>();
    if (button == nullptr) return;
    // Registered under this, the key OnDisable removes it by; the weak handle turns a call after
    // destruction into nothing.
    button->onClick.AddListener(this, [weak = engine::Weak<DemoButton>(this)] {
        if (DemoButton* self = weak.Get()) self->Count();
    });
}

void DemoButton::OnDisable() {
    if (engine::Button* button = GetComponent<engine::Button>()) button->onClick.RemoveListener(this);
}

void DemoButton::Count() {
    ++clicks_;
    engine::Prefs::SetInt(kTapsKey, clicks_);
    ShowCount();
}

void DemoButton::ShowCount() {
    if (engine::Text* label = label_.Get()) label->SetText("Tapped " + std::to_string(clicks_));
}

}  // namespace demo
