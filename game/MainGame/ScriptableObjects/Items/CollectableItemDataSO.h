#pragma once
#include <string>

#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"

namespace game {

/// The definition of a collectable board item: how much it pays when
/// collected. It pays into the wallet id named by its category ("Coin",
/// "Energy", ...), so a collectable chain's category id must be a wallet id.
/// The coin and energy collectables' quantities may be overwritten by their
/// remote record at start-up. Shared by the record and the items made of it
/// for the whole run.
class CollectableItemDataSO : public BaseItemDataSO {
public:
    int quantity = 0;  // paid when collected; >= 0

    std::string Description() const override {
        return "Tap to collect " + std::to_string(quantity) + " " + itemName;
    }
};

}  // namespace game
