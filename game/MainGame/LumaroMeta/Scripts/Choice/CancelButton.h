#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"

namespace game {

/// A popup's cancel button: its press runs the action it holds, which the
/// popup that owns it sets each time it opens. On the button's object.
class CancelButton final : public engine::Behaviour {
public:
    std::function<void()> _onCancelButton;  // may be empty: the press does nothing

    void SetOnCancel(std::function<void()> action) { _onCancelButton = std::move(action); }
    void OnCancelButtonClick() {
        if (_onCancelButton) _onCancelButton();
    }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CancelButton>(*this);
    }
};

}  // namespace game
