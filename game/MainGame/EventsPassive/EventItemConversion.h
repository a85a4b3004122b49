#pragma once
#include <string>
#include <vector>

#include "game/MainGame/Gameplay/Items/ItemType.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// The leftover side of the events whose tokens are board items (the Balloon
/// Rise balloons, the Dog Rescue tokens): how many of a token id the player
/// holds on the board, among the gifts and in storage, taking them all away,
/// and showing what they paid. Stateless; the events call it once per record.
class EventItemConversion final {
public:
    /// Tokens of that id and board kind standing on the board, waiting among the gifts or stored.
    static int GetEventTokenCount(ItemType kind, const std::string& itemId);
    /// Takes every token of that id off the board (saving it), out of the gifts and out of storage.
    static void RemoveItemFromData(ItemType kind, const std::string& itemId);
    /// The common reward view with merged under "Rewards". A view on show with
    /// its own list waiting for its claim keeps it: this list follows once it hides.
    static void ShowRewards(const std::vector<RewardData>& merged);
};

}  // namespace game
