#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"

namespace game {

/// The choice popup's apply button: its press runs the action it holds,
/// set by the popup each time it opens. On the button's object.
class ApplyButton final : public engine::Behaviour {
public:
    std::function<void()> onApplyButtonClicked;  // may be empty: the press does nothing

    void SetOnApply(std::function<void()> action) { onApplyButtonClicked = std::move(action); }
    void OnApplyButtonClick() {
        if (onApplyButtonClicked) onApplyButtonClicked();
    }

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ApplyButton>(*this); }
};

}  // namespace game
