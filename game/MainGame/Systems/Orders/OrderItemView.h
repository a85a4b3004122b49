#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class OrderItem;

/// One requested item on an order card: its picture and a background that
/// turns green while a board item stands ready for it. Lives on the card.
class OrderItemView final : public engine::Behaviour {
public:
    engine::Weak<engine::Image> orderItemBackground;
    engine::Weak<engine::Image> _itemImage;
    engine::Weak<engine::GameObject> orderView;  // the picture object
    engine::Weak<engine::Button> orderButton;
    engine::Weak<engine::GameObject> orderRightCompleteTick;  // shown by the serve animation
    engine::Color defaultBG = engine::Color(0.95f, 0.93f, 0.90f, 1.0f);
    engine::Color completedBG = engine::Color(0.55f, 0.85f, 0.45f, 1.0f);
    std::string itemId;

    /// Binds the order item (it outlives no card that shows it: its order is
    /// held by the card) and shows its picture and readiness.
    void SetView(OrderItem& item);
    void OnItemReady(bool ready);
    void ResetBackground();
    void SetInteraction(bool value);
    /// The item's button: its chain popup, with the click sound.
    void OnItemInfoClick();
    bool IsShowingReady() const { return showingReady_; }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<OrderItemView>(*this);
    }

private:
    bool showingReady_ = false;
};

}  // namespace game
