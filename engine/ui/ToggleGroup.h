#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
/// Toggles join it through Toggle::SetGroup.
class ToggleGroup final : public Behaviour {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    /// Turns every other toggle of the group off (with their events).
    void NotifyToggleOn(Toggle& toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

private:
    std::vector<Weak<Toggle>> toggles_;
};

}  // namespace engine
