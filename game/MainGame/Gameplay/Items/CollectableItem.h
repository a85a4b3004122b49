#pragma once
#include <memory>
#include <string>

#include "game/MainGame/Gameplay/Items/CollectableBoardItem.h"

namespace game {

/// A currency or energy pickup: the second tap (or the info bar's collect
/// button) pays its quantity into the wallet id of its chain, flies the
/// reward to the top bar and leaves the board. Merges like any chain item
/// and can be stored. Made by the ItemsFactory from the collectable
/// template; lives until it is collected or merged away.
class CollectableItem final : public CollectableBoardItem {
public:
    static ItemTemplate MakeTemplate();

    game::ItemType ItemType() const override { return game::ItemType::Collectable; }
    /// Pays the quantity into the chain's wallet id; the counter is left to the flight.
    void CollectItem() override;
    void OnPointerSecondClick() override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CollectableItem>(*this);
    }

protected:
    std::string KindName() const override { return "collectable"; }
};

}  // namespace game
