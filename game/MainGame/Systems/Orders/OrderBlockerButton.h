#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace game {

/// The blocker card's button: leaves the board for the story home with its
/// task view open, where the player earns the XP the next order level asks
/// for. Lives on the blocker card, which stays until the board is left.
class OrderBlockerButton final : public engine::Behaviour {
public:
    void OnButtonClick();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<OrderBlockerButton>();  // a copy binds its own button
    }

protected:
    void OnEnable() override;  // binds the button on the same object
    void OnDisable() override;

private:
    engine::Subscription click_;
};

}  // namespace game
