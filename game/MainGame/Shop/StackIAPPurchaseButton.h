#pragma once
#include <memory>

#include "game/MainGame/Shop/IAPPurchaseButton.h"

namespace game {

/// The real-money button of the stock cards.
class StackIAPPurchaseButton final : public IAPPurchaseButton {
public:
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<StackIAPPurchaseButton>(*this);
    }
};

}  // namespace game
