#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/Gameplay/Bubble/BubbleGenerator.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

class Cell;

/// The registry of live board items by kind, with the hook that may float a
/// bubble after a merge. A manager of the board; items register in Init or
/// LoadItem and leave in DestroyItem (or when they enter the storage).
class ItemHandler final : public Manager<ItemHandler> {
public:
    using ItemList = std::vector<engine::Weak<BaseItem>>;

    void AddItem(BaseItem* baseItem);
    void RemoveItem(const BaseItem* baseItem);
    /// The registry's own list of the kind (destroyed entries read as none); none when never registered.
    const ItemList* GetItems(ItemType itemType) const;
    /// Every live registered item, kind lists one after another.
    std::vector<BaseItem*> GetItems() const;
    /// Whether another item of the same chain (on the board or in storage)
    /// stands higher, or, at the chain's end, as high: the test that offers a
    /// source-chain item for sale.
    bool CheckIsItemMaxLevelOnGrid(const BaseItem& item) const;
    void TryGenerateBubble(const BaseItemDataSO& itemDataSO, Cell* cell);
    /// Every registered item of the kind leaves the board; one save after.
    void RemoveItemsFromGrid(ItemType itemType);

    BubbleGenerator& GetBubbleGenerator() { return *bubbleGenerator; }

protected:
    void Awake() override;

private:
    std::map<ItemType, ItemList> itemsLookup;
    std::unique_ptr<BubbleGenerator> bubbleGenerator;
};

}  // namespace game
