#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "game/MainGame/DataManagement/CloudStorageDataSaveStrategy.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Systems/Storage/StorageHandler.h"
#include "game/MainGame/Systems/Storage/StoragePlayerData.h"
#include "game/MainGame/Systems/Storage/StoragePurchaseDataSO.h"

namespace game {

class BaseItem;
class StorageViewHandler;

/// The board's storage: a row of slots that keeps board items off the board,
/// packed into the first slots in the order the player gives them. Stores
/// items dropped on the mini storage or on a main-view slot, takes them out
/// by tap or drag, sells more slots and keeps its record saved in the
/// board-side save. A manager of the board, rebuilt from the record at every
/// board entry by Initialize.
class GameStorageHandler final : public Manager<GameStorageHandler> {
public:
    static constexpr const char* kStorageDataKey = "COREGAME_STORAGE_DATA_KEY";  // its save strategy's id
    static constexpr int kMostSlots = 1000;  // a saved slot count above it is damage, not purchases

    std::shared_ptr<const StoragePurchaseDataSO>
        storagePurchaseDataSO;  // set by the board builder; none: DefaultPrices
    engine::Weak<CloudStorageDataSaveStrategy> cloudStorageDataSaveStrategy;  // set by the board builder
    engine::Weak<BaseItem> lastSelectedStorageItem;  // lifted out of the main view by the last drag
    int lastSelectedStorageSlot = -1;                // slot of the last take-out; -1 after ResetToStorage

    /// Builds the slots, their views and the stored items from the saved record.
    void Initialize();

    /// Stores the item at slotId when a slot is empty and the item is storable;
    /// tells onStorageWrongDrop (may be empty) whether it was taken, before storing.
    void OnDropItem(int slotId, BaseItem* droppedItem, const std::function<void(bool)>& onStorageWrongDrop);
    bool IsSlotAvailable() const { return _storageHandler.IsSlotAvailable(); }
    /// The item last lifted out of the main view goes back to the slot it came from.
    void ResetToStorage(BaseItem* item = nullptr);
    /// Takes the slot's item out (shown again, no cell, not saved); none for an empty slot.
    BaseItem* RemoveItemFromSlot(int slotIndex);
    /// A tap on a main-view slot: the item goes to the first empty cell at once.
    void MoveItemMainStorageToBoard(int slotIndex);
    /// A tap on a strip slot: the item flies from the slot to the first empty cell.
    void MoveItemMiniStorageToBoard(int slotIndex, engine::Transform& slotTransform);
    /// Takes that item out when it is stored; saves nothing.
    void RemoveItem(const BaseItem* item);
    /// Takes every stored item of the id out, then saves.
    void RemoveItemId(const std::string& itemId);
    /// Renews the green ticks, then saves.
    void RefreshStorage();
    bool CanGreenTickEnable(const BaseItem& item) const;
    bool IsStorageItem(const BaseItem* item) const;
    /// Some stored item's definition has this id.
    bool IsItemInStorage(const std::string& itemId) const;
    /// Entries of the id in the record as last saved.
    int GetItemCount(const std::string& itemId) const;
    bool IsStorageUsed() const { return _storagePlayerData.isStorageUsed; }
    void AddSingleSlot();
    void AddMultiSlot();
    void SaveData();

    /// The stored items, in the order they came in (the sell test reads them).
    std::vector<BaseItem*> StorageBoardItems() const;
    int SlotCount() const { return _storageHandler.GetSlotCount(); }
    SlotData* Slot(int index) { return _storageHandler.Slot(index); }
    const StoragePlayerData& PlayerData() const { return _storagePlayerData; }
    /// What the pack button offers now: its price, and whether it is offered.
    bool CanBuyPack() const;
    StorageViewHandler* StorageView() const;
    /// The slots and prices of a board built without its storage content.
    static std::shared_ptr<const StoragePurchaseDataSO> DefaultPrices();

protected:
    void Awake() override;

private:
    void AddItem(BaseItem& item, int slotId);
    BaseItem* LoadStoredItem(const StorageSlotData& entry);
    void CheckLoadedRecord();
    void AddNewSlot();
    void UpdateSingleSlotPurchaseUI();
    void UpdateMultiSlotPurchaseUI();
    void PlaceFailed(engine::Vector3 at);
    IDataSaveStrategy<StoragePlayerData>* Strategy() const { return cloudStorageDataSaveStrategy.Get(); }

    std::vector<engine::Weak<BaseItem>> storageBoardItemList;  // stored now, in order of arrival; not saved
    StorageHandler _storageHandler;
    StoragePlayerData _storagePlayerData;
};

}  // namespace game
