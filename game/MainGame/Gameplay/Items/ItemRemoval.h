#pragma once
#include "game/MainGame/Reward/RewardData.h"

namespace game {

class BaseItem;

/// Selling or deleting an item from the info bar, and the undo that brings
/// it back: the item's record and cell are remembered for the undo, the
/// sale is paid, the item leaves the board; the undo's re-made item plays
/// its spawn, is saved and the sale is taken back. Shared by the kinds the
/// bar can sell or delete. Stateless.
class ItemRemoval final {
public:
    /// Takes item off the board for good (the object is destroyed at once),
    /// paying sellingCost when it is given, else playing the breaking effect
    /// when breakEffect is set. Nothing happens to an item without a cell.
    static void Remove(BaseItem& item, const RewardData* sellingCost, bool breakEffect = false);
    /// On the item the undo made again: its spawn, its save, and sellingCost
    /// taken back when it is given.
    static void Undo(BaseItem& item, const RewardData* sellingCost);
};

}  // namespace game
