#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Shop/StackShopItem.h"

namespace game {

/// The change button of a flash-sale card: swaps the card for its set's next
/// deal, free, while the period has changes left. Adds itself to the flash
/// sale handler's list when it wakes.
class ChangeShopCard final : public engine::Behaviour {
public:
    engine::Weak<StackShopItem> _stackBaseShopItem;

    void OnButtonClick();
    /// Joins the handler's list; the shop's builder calls it for cards built
    /// before the handler is up.
    void Register();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ChangeShopCard>(*this);
    }

protected:
    void Awake() override { Register(); }
};

}  // namespace game
