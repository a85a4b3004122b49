#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A pressable button: a click (press and release over it, no drag) raises
/// onClick while it is interactable and active.
class Button final : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    /// What a click does; for scripted presses.
    void Press();

    std::unique_ptr<Component> Clone() const override;
};

}  // namespace engine
