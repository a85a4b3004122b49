#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

class OrderItemView;
class OrderView;

/// Finds the first order card that asks for an item and lights it, or
/// scrolls the strip to it; finding none hands on nothing.
class TutorialOrderFinder final : public engine::Behaviour, public TutorialPart {
public:
    std::string orderId;  // the item asked for
    TutorialEvent onAssignTransform{TutorialValueKind::Transform};
    TutorialEvent onAssignTapAction{TutorialValueKind::Action};

    void SetTutorialOrder();
    void MoveToOrderPosition();

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;
    TutorialEvent* EventNamed(std::string_view name) override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialOrderFinder>(*this);
    }

    engine::Weak<OrderItemView> _orderItemView;  // the asked item of the order found last

private:
    OrderView* Find();
};

}  // namespace game
