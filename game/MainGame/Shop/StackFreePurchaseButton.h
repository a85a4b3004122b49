#pragma once
#include <memory>

#include "game/MainGame/Shop/BasePurchaseButton.h"

namespace game {

/// The free button of the stock cards (daily deals, flash sale).
class StackFreePurchaseButton final : public BasePurchaseButton {
public:
    game::PurchaseType PurchaseType() const override { return game::PurchaseType::Free; }
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<StackFreePurchaseButton>(*this);
    }
};

}  // namespace game
