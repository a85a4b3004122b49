#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

/// An on/off switch: a click flips it (a toggle that is the group's only one
/// on stays on unless the group allows switching off); graphic (the check
/// mark) is shown while on. onValueChanged is raised only on a change.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    Weak<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Weak<ToggleGroup> group_;
};

}  // namespace engine
