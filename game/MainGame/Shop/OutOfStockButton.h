#pragma once
#include <memory>

#include "game/MainGame/Shop/FreePurchaseButton.h"

namespace game {

/// What a card shows once its stock is gone; a click behaves as a free one.
class OutOfStockButton final : public FreePurchaseButton {
public:
    game::PurchaseType PurchaseType() const override { return game::PurchaseType::None; }
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<OutOfStockButton>(*this);
    }
};

}  // namespace game
