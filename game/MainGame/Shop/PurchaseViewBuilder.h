#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "game/MainGame/Shop/IAPBasedPurchaseButton.h"
#include "game/MainGame/UI/RewardViews/RewardItemView.h"

namespace game {

/// The parts the offer views share in their templates: a real-money buy
/// button with its price label, and a row of reward cells.
class PurchaseViewBuilder final {
public:
    /// A button whose label is the price, its click bound to the purchase button on it.
    static IAPBasedPurchaseButton& BuyButton(engine::GameObject& parent, engine::Vector2 position,
                                             engine::Vector2 size);
    /// count cells "Reward0".. of the given size, left to right from firstX, each
    /// an icon over an "x" count.
    static std::vector<engine::Weak<RewardItemView>> RewardRow(engine::GameObject& parent, int count,
                                                               float firstX, float step,
                                                               engine::Vector2 cellSize);
    /// A card's pale background panel of the given size at its place.
    static engine::GameObject& CardPanel(engine::GameObject& parent, const std::string& name,
                                         engine::Vector2 position, engine::Vector2 size);
};

}  // namespace game
