#pragma once
#include <vector>

#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Systems/Storage/StorageSlot.h"

namespace game {

class BaseItem;
class StorageMainView;
class StorageMiniView;

/// The storage's views kept in step with its slot model: one StorageSlot per
/// slot, pictures that move as items shift, the buy buttons and the mini
/// storage's count. A manager of the board; GameStorageHandler drives it.
class StorageViewHandler final : public Manager<StorageViewHandler> {
public:
    std::vector<StorageSlot> storageSlotList;  // one per slot, in slot order

    /// Finds both views in the board's view registry and forgets old slots.
    void Init();
    void GenerateSlot(int slotIndex);
    /// A loaded item: to the mini storage's place, its picture shown.
    void LoadItem(int slotIndex, BaseItem& item);
    void AddItemByIndex(int targetIndex, BaseItem& item);
    void RemoveItem(int index);
    /// The first slot showing no picture; the slot count when all show one.
    int GetEmptyStorageSlotIndex() const;
    void RefreshStorage();
    void UpdateSingleSlotPurchaseUI(bool canSlotActive, int purchaseCost);
    void UpdateMultiSlotPurchaseUI(bool canSlotActive, int purchaseCost);
    /// Opens the main view.
    void OnSearchClick();
    /// Where a slot's toast starts: the slot view's world position.
    engine::Vector3 SlotPosition(int slotIndex) const;
    StorageMainView* MainView() const { return _storageMainView.Get(); }
    StorageMiniView* MiniView() const { return _storageMiniView.Get(); }

private:
    void ShowItem(int target, BaseItem& item);

    engine::Weak<StorageMiniView> _storageMiniView;
    engine::Weak<StorageMainView> _storageMainView;
};

}  // namespace game
