#pragma once
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Shop/BasePurchaseButton.h"

namespace game {

/// The lock and the one-tap guard around a treasure-hunt card's purchase
/// button: a tap reaches the wrapped button only while the card may be
/// paid, once. On the purchase button's own object, for as long as the card.
class TreasureHuntPurchaseButton final : public engine::Behaviour {
public:
    engine::Weak<BasePurchaseButton> _purchaseButton;
    engine::Weak<engine::GameObject> _lockGO;
    engine::Weak<engine::Animator> animator;  // may be empty
    std::string idelAnimationID = "Idle";
    std::string unlockAnimationID = "Unlock";
    bool _canClick = false;

    void SetCanClick(bool canClick);
    /// Only while clickable: locks itself, then the wrapped button's payment.
    void OnButtonClick();
    void PlayUnlockAnimation();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TreasureHuntPurchaseButton>(*this);
    }
};

}  // namespace game
