/*
 * Keeps a toggle's on state, its graphic and its group in step. Clicks and both setters end in
 * Set, which stores the state, updates the graphic and, when turning on, has the group turn the
 * others off. The group does that through the silent setter and raises their events itself.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    // Only notifying calls are held back here; the silent setter passes, which is how
    // NotifyToggleOn can turn off the toggle that was on.
    if (!on && group_.Get() != nullptr && !group_->allowSwitchOff && notify) {
        // The group's last toggle on cannot be turned off by the player.
        bool othersOn = false;
        for (Toggle* t : group_->ActiveToggles())
            othersOn = othersOn || t != this;
        if (!othersOn) return;
    }
    // Stored before the group and the listeners hear of it, so a nested call with the same value
    // returns at the top.
    isOn_ = on;
    ShowGraphic();
    if (on && group_.Get() != nullptr) group_->NotifyToggleOn(*this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
    group_ = group;
    if (group != nullptr) {
        group->RegisterToggle(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(*this);
}

// ---- ToggleGroup ----

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (const Weak<Toggle>& t : toggles_) {
        if (t.Get() == &toggle) return;
    }
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    toggles_.erase(
        std::remove_if(toggles_.begin(), toggles_.end(),
                       [&](const Weak<Toggle>& t) { return t.Get() == nullptr || t.Get() == &toggle; }),
        toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // Walks a copy because listeners may add or remove toggles; a weak entry reads null if its
    // toggle is destroyed meanwhile.
    std::vector<Weak<Toggle>> snapshot = toggles_;
    for (const Weak<Toggle>& weak : snapshot) {
        Toggle* other = weak.Get();
        if (other == nullptr || other == &toggle || !other->isOn()) continue;
        other->SetIsOnWithoutNotify(false);
        other->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Weak<Toggle>& weak : toggles_) {
        if (Toggle* t = weak.Get(); t != nullptr && t->isOn()) on.push_back(t);
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    bool keep = allowSwitchOff;
    // Lifted for the loop, or Set would refuse to turn off the last toggle that is on.
    allowSwitchOff = true;
    for (Toggle* t : ActiveToggles())
        t->SetIsOn(false);
    allowSwitchOff = keep;
}

}  // namespace engine
