#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// Marks the blocker card: the next order level waits for a higher XP level.
/// Made at most once per board entry by the strip; stays until the board goes.
class OrderViewBlocker final : public engine::Behaviour {
public:
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<OrderViewBlocker>(*this);
    }
};

}  // namespace game
