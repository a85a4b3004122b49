#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"

namespace game {

/// The button that buys the pack of slots on offer, with its price. Lives in the main
/// storage view; the storage shows, hides and prices it after every purchase.
class MultiSlotPurchaseView final : public engine::Behaviour {
public:
    engine::Weak<engine::Text> priceText;  // the amount only; the currency beside it is artwork

    /// Bound to the button.
    void OnPurchaseSlot();
    void SetActive(bool active) { gameObject().SetActive(active); }
    void UpdatePriceText(int price);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<MultiSlotPurchaseView>(*this);
    }
};

}  // namespace game
