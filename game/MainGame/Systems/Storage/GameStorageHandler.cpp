/*
 * Keeps stored items in step across four places: the slot model, the list of weak item references,
 * the storage view and the saved record. Initialize must run first, as it builds the slots and
 * items from the save. After that, drops, taps and purchases change the model and then the view,
 * and SaveData rebuilds the record's item entries from the model. Slot counts and price positions
 * are kept in the record itself, so a purchase updates them before it saves.
 */
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/MainGame/Analytics/CurrencyAnalyticsHandler.h"
#include "game/MainGame/Analytics/StorageSystemAnalyticsHandler.h"
#include "engine/world/Camera.h"
#include "game/MainGame/DragAndDrop/BoardItemMover.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/IStorageItem.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "game/MainGame/Systems/Storage/StorageMiniView.h"
#include "game/MainGame/Systems/Storage/StorageViewHandler.h"

namespace game {
namespace {

constexpr const char* kStorageSlotGem = "StorageSlotGem";  // where the slot's gems went, for analytics

void PlaySound(SoundType type) {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(type);
}

}  // namespace

void GameStorageHandler::Awake() {
    Manager<GameStorageHandler>::Awake();
    if (cloudStorageDataSaveStrategy.Get() == nullptr) {
        cloudStorageDataSaveStrategy = GetComponent<CloudStorageDataSaveStrategy>();
    }
}

// The fallback when no price asset is given: one slot costs 10 gems, and the single pack gives 5
// slots for 40, against 50 for five bought singly. Init runs last, once the price lists are
// filled.
std::shared_ptr<const StoragePurchaseDataSO> GameStorageHandler::DefaultPrices() {
    auto prices = std::make_shared<StoragePurchaseDataSO>();
    prices->freeSlotCount = 5;
    prices->singleSlotCostDataSO.singleSlotCostDatas = {RewardData("Gem", 10)};
    prices->bulkSlotCostDataSO.bulkSlotCostDatas = {BulkSlotCostData{RewardData("Gem", 40), 5}};
    prices->Init();
    return prices;
}

StorageViewHandler* GameStorageHandler::StorageView() const {
    return StorageViewHandler::Instance();
}

// The order of steps matters. Prices come before the record, because the free slot count and the
// pack range are taken from them; the record is checked before slots are made from it; slots exist
// before items go into them.
void GameStorageHandler::Initialize() {
    _storageHandler = StorageHandler();
    storageBoardItemList.clear();
    StorageViewHandler* view = StorageView();
    if (view != nullptr) view->Init();
    if (storagePurchaseDataSO == nullptr) {
        engine::Log::Info("storage: no price asset given; the default slots and prices apply");
        storagePurchaseDataSO = DefaultPrices();
    }
    std::optional<StoragePlayerData> saved;
    if (IDataSaveStrategy<StoragePlayerData>* strategy = Strategy()) saved = strategy->GetData();
    // A saved count of 0 or less is treated like no save at all: the player starts with a fresh
    // record and the free slots.
    if (saved && saved->CurrentSlotCount > 0) {
        _storagePlayerData = *saved;
    } else {
        _storagePlayerData = StoragePlayerData{};
        _storagePlayerData.CurrentSlotCount = storagePurchaseDataSO->GetFreeSlotCount();
    }
    // CheckLoadedRecord and the entry copy below dereference this optional, so it must hold a
    // value from here on.
    if (!_storagePlayerData.storageData) _storagePlayerData.storageData = StorageData{};
    CheckLoadedRecord();
    for (int i = 0; i < _storagePlayerData.CurrentSlotCount; ++i) {
        _storageHandler.AddSlot(std::make_unique<SlotData>(i));
        if (view != nullptr) view->GenerateSlot(i);
    }
    // The stored entries are read from a copy: each entry's entry into storage
    // saves the board, and the record is rewritten only by the storage's own saves.
    std::vector<StorageSlotData> entries = _storagePlayerData.storageData->storageSlotDatas;
    // Advances only for entries that load, so a dropped one leaves no gap: of three entries with a
    // bad second, the first goes to slot 0 and the third to slot 1. CheckLoadedRecord has cut the
    // entries to the slot count, so the index stays within the slots just made.
    int slot = 0;
    for (const StorageSlotData& entry : entries) {
        BaseItem* item = LoadStoredItem(entry);
        if (item == nullptr) continue;
        SlotData* target = _storageHandler.Slot(slot++);
        target->AddItem(item);
        if (view != nullptr) view->LoadItem(target->SlotIndex, *item);
        if (IStorageItem* storable = dynamic_cast<IStorageItem*>(item)) storable->OnEnterStorage();
        storageBoardItemList.emplace_back(item);
    }
    UpdateSingleSlotPurchaseUI();
    UpdateMultiSlotPurchaseUI();
}

// Brings a loaded record into range before it is used; needs the prices and storageData to be set.
// The slot count is limited first because the entries are then measured against it. Corrections
// stay in memory until the next SaveData.
void GameStorageHandler::CheckLoadedRecord() {
    StoragePlayerData& record = _storagePlayerData;
    if (record.CurrentSlotCount > kMostSlots) {
        engine::Log::Warning("storage: the save claims " + std::to_string(record.CurrentSlotCount) +
                             " slots; it keeps " + std::to_string(kMostSlots));
        record.CurrentSlotCount = kMostSlots;
    }
    std::vector<StorageSlotData>& entries = record.storageData->storageSlotDatas;
    if (static_cast<int>(entries.size()) > record.CurrentSlotCount) {
        engine::Log::Warning("storage: the save holds " + std::to_string(entries.size()) + " items for " +
                             std::to_string(record.CurrentSlotCount) +
                             " slots; the items past the last slot are dropped");
        // With 5 slots and 7 saved entries, the last two go and the first five keep their order.
        entries.resize(static_cast<std::size_t>(record.CurrentSlotCount));
    }
    int lastPack = storagePurchaseDataSO->PackCount() - 1;
    if (record.MultipleSlotCostIndex < 0 || record.MultipleSlotCostIndex > lastPack) {
        engine::Log::Warning("storage: saved pack index " + std::to_string(record.MultipleSlotCostIndex) +
                             " is outside the pack list; it is clamped");
        // With three packs lastPack is 2, so a saved 7 becomes 2 and a saved -1 becomes 0. With no
        // packs lastPack is -1, and the inner max keeps the upper bound at 0, since std::clamp
        // needs bounds in order.
        record.MultipleSlotCostIndex = std::clamp(record.MultipleSlotCostIndex, 0, std::max(lastPack, 0));
    }
    if (record.SingleSlotCostIndex < 0) {
        engine::Log::Warning("storage: saved single-slot index is negative; it starts again at 0");
        record.SingleSlotCostIndex = 0;
    }
}

// Builds the item for one saved entry, or returns null when it cannot be used; Initialize then
// skips that entry.
BaseItem* GameStorageHandler::LoadStoredItem(const StorageSlotData& entry) {
    ItemsFactory* factory = ItemsFactory::Instance();
    if (factory == nullptr) return nullptr;
    bool replaced = false;
    std::shared_ptr<BaseItemDataSO> definition = factory->TryGetItemDataSO(entry.itemId, replaced);
    if (definition == nullptr) {
        engine::Log::Error("storage: the stored item '" + entry.itemId +
                           "' has no definition nor stand-in; it is dropped");
        return nullptr;
    }
    BaseItem* item = nullptr;
    if (replaced) {
        // The old record belongs to an id the game no longer knows: the stand-in starts fresh.
        engine::Log::Warning("storage: the stored item '" + entry.itemId + "' is replaced by '" +
                             definition->ItemId() + "'");
        item = factory->GenerateNewItem(entry.itemId);
    } else {
        item = factory->LoadItemForStorage(entry.itemId, entry.data);
    }
    // Whether an item can be stored shows only on the built object, so the check follows creation,
    // and a refused item is destroyed at once rather than left behind without a slot.
    if (item != nullptr && dynamic_cast<IStorageItem*>(item) == nullptr) {
        engine::Log::Error("storage: the stored item '" + entry.itemId + "' cannot be stored; it is dropped");
        engine::DestroyImmediate(item->gameObject());
        return nullptr;
    }
    return item;
}

void GameStorageHandler::OnDropItem(int slotId, BaseItem* droppedItem,
                                    const std::function<void(bool)>& onStorageWrongDrop) {
    // A null item fails the cast and is refused like an item that cannot be stored.
    bool accepted = IsSlotAvailable() && dynamic_cast<IStorageItem*>(droppedItem) != nullptr;
    // The callback gets the verdict before the item is added and may destroy the item or use up
    // the last slot. The weak reference and the second slot check below cover both cases.
    engine::Weak<BaseItem> weak(droppedItem);
    if (onStorageWrongDrop) onStorageWrongDrop(accepted);
    BaseItem* item = weak.Get();
    if (accepted && item != nullptr && IsSlotAvailable()) AddItem(*item, slotId);
}

// Needs a free slot, as std::clamp requires an upper bound of at least 0; both callers here check
// IsSlotAvailable first. The save comes last because it reads the model.
void GameStorageHandler::AddItem(BaseItem& item, int slotId) {
    _storagePlayerData.isStorageUsed = true;
    int empty = _storageHandler.GetEmptyStorageSlotIndex();
    // With the first empty slot at 3, a drop on slot 6 goes to 3, so no gap opens between items; a
    // drop on slot 1 stays at 1.
    int target = std::clamp(slotId, 0, empty);
    _storageHandler.AddItemByIndex(target, item);
    if (StorageViewHandler* view = StorageView()) view->AddItemByIndex(target, item);
    storageBoardItemList.emplace_back(&item);
    SaveData();
}

// Returns an item that was taken out but found no place. The remembered selection wins over the
// argument, and it is cleared before any early return, so a later call cannot reuse an old slot.
void GameStorageHandler::ResetToStorage(BaseItem* item) {
    BaseItem* stored = lastSelectedStorageItem.Get();
    if (stored == nullptr) stored = item;
    int slot = lastSelectedStorageSlot;
    lastSelectedStorageItem.Reset();
    lastSelectedStorageSlot = -1;
    // An item already stored or standing on a cell stays where it is; adding it again would put it
    // in two places.
    if (stored == nullptr || IsStorageItem(stored) || stored->MyCell() != nullptr) return;
    if (!IsSlotAvailable()) {
        engine::Log::Error("storage: no slot to put '" + stored->ItemId() + "' back in");
        return;
    }
    // A remembered slot 2 is asked for again, while -1 means nothing is remembered and the first
    // empty slot is used.
    AddItem(*stored, slot < 0 ? _storageHandler.GetEmptyStorageSlotIndex() : slot);
}

// Takes the item out of model, list and view without saving. The two moves to the board save after
// they have placed the item; another caller has to see to the save itself.
BaseItem* GameStorageHandler::RemoveItemFromSlot(int slotIndex) {
    if (BoardItemMover* mover = BoardItemMover::Current()) mover->ResetParent();
    SlotData* slot = _storageHandler.Slot(slotIndex);
    if (slot == nullptr || slot->IsEmpty) return nullptr;
    // The item and its slot number are read before the removal below changes the slot.
    BaseItem* item = slot->StorageItem.Get();
    lastSelectedStorageSlot = slot->SlotIndex;
    _storageHandler.RemoveItem(slotIndex);
    std::erase_if(storageBoardItemList, [&](const engine::Weak<BaseItem>& entry) { return entry.Is(item); });
    if (StorageViewHandler* view = StorageView()) view->RemoveItem(slotIndex);
    return item;
}

void GameStorageHandler::PlaceFailed(engine::Vector3 at) {
    // The board-full picture shakes the board as well.
    if (ToastMessageHandler* toasts = ToastMessageHandler::Instance())
        toasts->PlayImageToastMessageAnimation(MessageType::GridFull, at);
}

void GameStorageHandler::MoveItemMainStorageToBoard(int slotIndex) {
    PlaySound(SoundType::ButtonClick);
    SlotData* slot = _storageHandler.Slot(slotIndex);
    if (slot == nullptr || slot->IsEmpty) return;
    BoardManager* board = BoardManager::Instance();
    // The board is checked before anything is removed, so with no free cell the item simply stays
    // in its slot.
    if (board == nullptr || !board->IsEmptyCellAvailable()) {
        StorageViewHandler* view = StorageView();
        PlaceFailed(view != nullptr ? view->SlotPosition(slotIndex) : engine::Vector3{});
        return;
    }
    BaseItem* item = RemoveItemFromSlot(slotIndex);
    if (item == nullptr) return;
    board->PlaceMainStorageItemToBoard(*item);
    SaveData();
}

void GameStorageHandler::MoveItemMiniStorageToBoard(int slotIndex, engine::Transform& slotTransform) {
    SlotData* slot = _storageHandler.Slot(slotIndex);
    BoardManager* board = BoardManager::Instance();
    if (slot != nullptr && !slot->IsEmpty) {
        if (board != nullptr && board->IsEmptyCellAvailable()) {
            PlaySound(SoundType::BroomClean);
            // The slot stands on the screen-space canvas: its position is a screen point.
            engine::Vector3 at = slotTransform.position();
            if (engine::Camera* camera = engine::Camera::main().Get()) {
                // The depth of 10 serves the conversion alone; the resulting z is replaced by 0 on
                // the next line. Without a main camera the screen position is used unchanged.
                engine::Vector3 world = camera->ScreenToWorldPoint({at.x, at.y, 10.0f});
                at = {world.x, world.y, 0.0f};
            }
            if (BaseItem* item = RemoveItemFromSlot(slotIndex)) {
                item->transform().SetPosition(at);
                board->PlaceMiniStorageItemToBoard(*item);
                SaveData();
            }
        } else {
            PlaceFailed(slotTransform.position());
        }
    }
    // Reached on every path, so the click sounds even for an empty slot or a full board.
    PlaySound(SoundType::ButtonClick);
}

// Does not save; RemoveItemId calls it repeatedly and saves once at the end. The list is purged
// even when the item has no slot.
void GameStorageHandler::RemoveItem(const BaseItem* item) {
    SlotData* slot = _storageHandler.GetSlot(item);
    if (slot != nullptr && !slot->IsEmpty) {
        int index = slot->SlotIndex;
        _storageHandler.RemoveItem(index);
        if (StorageViewHandler* view = StorageView()) view->RemoveItem(index);
    }
    std::erase_if(storageBoardItemList, [&](const engine::Weak<BaseItem>& entry) { return entry.Is(item); });
}

// Relies on filled slots standing together from 0, so the first empty one ends the search.
// Removing A from A, B, A: index 0 drops A, then holds B and moves on; index 1 drops the second A,
// is then empty, and the loop stops.
void GameStorageHandler::RemoveItemId(const std::string& itemId) {
    int index = 0;
    while (SlotData* slot = _storageHandler.Slot(index)) {
        if (slot->IsEmpty) break;
        BaseItem* item = slot->StorageItem.Get();
        if (item != nullptr && item->ItemId() == itemId) {
            RemoveItem(item);  // the next item moves into this index
        } else {
            ++index;
        }
    }
    SaveData();
}

void GameStorageHandler::RefreshStorage() {
    if (StorageViewHandler* view = StorageView()) view->RefreshStorage();
    SaveData();
}

bool GameStorageHandler::CanGreenTickEnable(const BaseItem& item) const {
    GameOrderHandler* orders = GameOrderHandler::Instance();
    return orders != nullptr && orders->IsOrderItemAvailable(item.ItemId());
}

bool GameStorageHandler::IsStorageItem(const BaseItem* item) const {
    // Asking for a live entry keeps expired references, and with them a null item, from counting
    // as stored.
    return std::any_of(
        storageBoardItemList.begin(), storageBoardItemList.end(),
        [&](const engine::Weak<BaseItem>& entry) { return entry.Is(item) && entry.Get() != nullptr; });
}

bool GameStorageHandler::IsItemInStorage(const std::string& itemId) const {
    for (const engine::Weak<BaseItem>& entry : storageBoardItemList) {
        BaseItem* item = entry.Get();
        const BaseItemDataSO* definition = item == nullptr ? nullptr : item->GetBaseItemDataSO();
        if (definition != nullptr && definition->ItemId() == itemId) return true;
    }
    return false;
}

// Counts the record's entries, not the live items, so the answer is as of the last load or
// SaveData; IsItemInStorage above looks at the live items instead.
int GameStorageHandler::GetItemCount(const std::string& itemId) const {
    if (!_storagePlayerData.storageData) return 0;
    const std::vector<StorageSlotData>& entries = _storagePlayerData.storageData->storageSlotDatas;
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [&](const StorageSlotData& e) { return e.itemId == itemId; }));
}

// Skips items destroyed since they were listed. The plain pointers do not keep the items alive, so
// they are for immediate use.
std::vector<BaseItem*> GameStorageHandler::StorageBoardItems() const {
    std::vector<BaseItem*> live;
    for (const engine::Weak<BaseItem>& entry : storageBoardItemList) {
        if (BaseItem* item = entry.Get()) live.push_back(item);
    }
    return live;
}

// The current count serves as the next index: with slots 0 to 4 the new one is 5. The record's
// CurrentSlotCount is left to the caller, which must raise it before saving.
void GameStorageHandler::AddNewSlot() {
    int index = _storageHandler.GetSlotCount();
    _storageHandler.AddSlot(std::make_unique<SlotData>(index));
    if (StorageViewHandler* view = StorageView()) view->GenerateSlot(index);
}

void GameStorageHandler::AddSingleSlot() {
    DataManager* wallet = DataManager::Instance();
    if (wallet == nullptr || storagePurchaseDataSO == nullptr) return;
    RewardData price =
        storagePurchaseDataSO->singleSlotCostDataSO.GetSingleSlotData(_storagePlayerData.SingleSlotCostIndex);
    engine::Weak<GameStorageHandler> weak(this);
    const int level = DataManager::ExperienceLevel();
    const int before = _storageHandler.GetSlotCount();
    // The slot is added only once the wallet reports payment. The callback holds a weak reference,
    // so it does nothing if the storage is gone by then.
    wallet->SubtractRewardValue(price.Id(), price.quantity, true, [weak, level, before](bool paid) {
        GameStorageHandler* storage = weak.Get();
        if (!paid || storage == nullptr) return;
        storage->AddNewSlot();
        StorageSystemAnalyticsHandler::StoragePurchaseSuccess(level, before + 1);
        storage->_storagePlayerData.CurrentSlotCount += 1;
        storage->_storagePlayerData.SingleSlotCostIndex += 1;
        storage->UpdateSingleSlotPurchaseUI();
        storage->UpdateMultiSlotPurchaseUI();
        storage->SaveData();
    });
    if (price.Id() == CurrencyConstants::GEM) CurrencyAnalyticsHandler::GemSpent(kStorageSlotGem, level);
}

void GameStorageHandler::AddMultiSlot() {
    DataManager* wallet = DataManager::Instance();
    if (wallet == nullptr || storagePurchaseDataSO == nullptr) return;
    // The price and slot count are copied out of the pack, so the callback works with the pack
    // that was paid for even though it moves the index on.
    const BulkSlotCostData& pack =
        storagePurchaseDataSO->bulkSlotCostDataSO.GetBulkSlotData(_storagePlayerData.MultipleSlotCostIndex);
    RewardData price = pack.costData;
    int slots = pack.noOfSlot;
    engine::Weak<GameStorageHandler> weak(this);
    const int level = DataManager::ExperienceLevel();
    const int before = _storageHandler.GetSlotCount();
    wallet->SubtractRewardValue(price.Id(), price.quantity, true, [weak, slots, level, before](bool paid) {
        GameStorageHandler* storage = weak.Get();
        if (!paid || storage == nullptr) return;
        StoragePlayerData& record = storage->_storagePlayerData;
        for (int i = 0; i < slots; ++i) {
            storage->AddNewSlot();
            // Reports the running total for each slot: from 5 slots, a pack of 5 gives 6 to 10.
            StorageSystemAnalyticsHandler::StoragePurchaseSuccess(level, before + 1 + i);
        }
        record.CurrentSlotCount += std::max(slots, 0);
        int capacity = storage->storagePurchaseDataSO->Capacity();
        // A pack also moves the single-slot price on by as many steps as it has slots, as if they
        // had been bought singly. With a capacity of 20, index 2 and a pack of 5 lead to 7, while
        // 17 stops at 19.
        record.SingleSlotCostIndex =
            std::clamp(record.SingleSlotCostIndex + std::max(slots, 0), 0, std::max(capacity - 1, 0));
        // The last pack stays on offer once reached: with three packs the index goes 0, 1, 2 and
        // remains 2.
        record.MultipleSlotCostIndex =
            std::clamp(record.MultipleSlotCostIndex + 1, 0,
                       std::max(storage->storagePurchaseDataSO->PackCount() - 1, 0));
        storage->UpdateSingleSlotPurchaseUI();
        storage->UpdateMultiSlotPurchaseUI();
        storage->SaveData();
    });
    if (price.Id() == CurrencyConstants::GEM) CurrencyAnalyticsHandler::GemSpent(kStorageSlotGem, level);
}

// The whole pack must fit under the capacity: at 16 of 20 slots a pack of 5 is refused, though
// single slots can still be bought.
bool GameStorageHandler::CanBuyPack() const {
    if (storagePurchaseDataSO == nullptr) return false;
    const BulkSlotCostData& pack =
        storagePurchaseDataSO->bulkSlotCostDataSO.GetBulkSlotData(_storagePlayerData.MultipleSlotCostIndex);
    return pack.noOfSlot <= storagePurchaseDataSO->Capacity() - SlotCount();
}

void GameStorageHandler::UpdateSingleSlotPurchaseUI() {
    StorageViewHandler* view = StorageView();
    if (view == nullptr || storagePurchaseDataSO == nullptr) return;
    // The mini view's count is refreshed here too, so a change in slots needs this call even when
    // no further slot is for sale.
    if (StorageMiniView* mini = view->MiniView()) mini->ShowCount();
    bool shown = SlotCount() < storagePurchaseDataSO->Capacity();
    view->UpdateSingleSlotPurchaseUI(
        shown, storagePurchaseDataSO->GetSingleSlotCost(_storagePlayerData.SingleSlotCostIndex));
}

void GameStorageHandler::UpdateMultiSlotPurchaseUI() {
    StorageViewHandler* view = StorageView();
    if (view == nullptr || storagePurchaseDataSO == nullptr) return;
    view->UpdateMultiSlotPurchaseUI(
        CanBuyPack(), storagePurchaseDataSO->GetBulkSlotCost(_storagePlayerData.MultipleSlotCostIndex));
}

// Replaces just the item entries with the model's state; the other fields go out as the callers
// left them. Without a strategy the record in memory is still updated, and GetItemCount reads it.
void GameStorageHandler::SaveData() {
    _storagePlayerData.storageData = _storageHandler.GetData();
    if (IDataSaveStrategy<StoragePlayerData>* strategy = Strategy()) strategy->SaveData(_storagePlayerData);
}

}  // namespace game
