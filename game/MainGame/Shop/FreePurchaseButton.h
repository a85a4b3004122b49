#pragma once
#include <memory>

#include "game/MainGame/Shop/BasePurchaseButton.h"

namespace game {

/// Taken for nothing: the click sound, then the success path.
class FreePurchaseButton : public BasePurchaseButton {
public:
    game::PurchaseType PurchaseType() const override { return game::PurchaseType::Free; }
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<FreePurchaseButton>(*this);
    }
};

}  // namespace game
