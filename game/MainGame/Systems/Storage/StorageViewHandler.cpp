/*
 * Keeps the slot pictures and the strip's count in step with the stored items. Init finds the
 * views and empties the list, then GenerateSlot appends one entry per slot, so an entry's position
 * is its slot index. Adding and removing work out the first empty slot from the pictures
 * themselves, then shift pictures between slots so that the occupied ones stay together at the
 * front.
 */
#include "game/MainGame/Systems/Storage/StorageViewHandler.h"

#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Systems/Storage/StorageMainView.h"
#include "game/MainGame/Systems/Storage/StorageMiniView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

void StorageViewHandler::Init() {
    _storageMainView = CoreUIManager::GetView<StorageMainView>();
    _storageMiniView = CoreUIManager::GetView<StorageMiniView>();
    storageSlotList.clear();
}

void StorageViewHandler::GenerateSlot(int slotIndex) {
    StorageSlot slot;
    if (StorageMainView* view = MainView()) slot.SetSlotView(view->GenerateSlot(slotIndex));
    // Appended even when there is no main view, so positions still match slot indices; such an
    // entry has no picture and counts as empty.
    storageSlotList.push_back(slot);
}

void StorageViewHandler::ShowItem(int target, BaseItem& item) {
    // The item itself is placed at the strip, while its picture appears in the slot.
    if (StorageMiniView* mini = MiniView()) item.transform().SetPosition(mini->transform().position());
    if (target >= 0 && target < static_cast<int>(storageSlotList.size()))
        storageSlotList[target].SetItemView();
}

void StorageViewHandler::LoadItem(int slotIndex, BaseItem& item) {
    ShowItem(slotIndex, item);
    // Nothing is shifted here: the item goes to the given slot as it is, and only the count rises.
    if (StorageMiniView* mini = MiniView()) mini->ActivateSlot();
}

int StorageViewHandler::GetEmptyStorageSlotIndex() const {
    for (std::size_t i = 0; i < storageSlotList.size(); ++i) {
        if (storageSlotList[i].IsEmpty()) return static_cast<int>(i);
    }
    // A full list gives its size, one past the last slot, which callers must not use as an index.
    return static_cast<int>(storageSlotList.size());
}

void StorageViewHandler::AddItemByIndex(int targetIndex, BaseItem& item) {
    // Read before any picture moves, because the search depends on which pictures are showing.
    int empty = GetEmptyStorageSlotIndex();
    if (StorageMiniView* mini = MiniView()) mini->ActivateSlot();
    int target = empty;
    if (targetIndex < empty && empty < static_cast<int>(storageSlotList.size())) {
        // The hidden picture of the first free slot goes to the target; the others move back one.
        StorageSlotItemView* spare = storageSlotList[empty].Picture();
        // Runs from the back so that each picture is passed on before its slot is overwritten.
        // With A B C and a free slot 3, adding X at 1 moves C to 3 and B to 2, and the spare
        // picture goes to 1: A X B C.
        for (int i = empty; i > targetIndex; --i)
            storageSlotList[i].UpdateReference(storageSlotList[i - 1]);
        storageSlotList[targetIndex].UpdateReference(spare);
        target = targetIndex;
    }
    // Comes after the shift, so the slot already holds the spare picture when it is filled. A
    // target past the list shows nothing.
    ShowItem(target, item);
}

void StorageViewHandler::RemoveItem(int index) {
    int count = static_cast<int>(storageSlotList.size());
    if (index < 0 || index >= count) return;
    int empty = GetEmptyStorageSlotIndex();
    if (StorageMiniView* mini = MiniView()) mini->DeactivateSlot();
    // The last occupied slot has nothing behind it to move forward, so hiding its picture is
    // enough.
    if (empty == index + 1) {
        storageSlotList[index].RemoveItem();
        return;
    }
    // The freed picture goes to the last occupied slot and hides; the others move forward one.
    int last = empty - 1;
    // Saved first, since the loop overwrites this slot. Removing B from A B C moves C to slot 1
    // and puts B's picture, then hidden, in slot 2.
    StorageSlotItemView* spare = storageSlotList[index].Picture();
    for (int i = index; i < last; ++i)
        storageSlotList[i].UpdateReference(storageSlotList[i + 1]);
    if (last >= 0) {
        storageSlotList[last].UpdateReference(spare);
        storageSlotList[last].RemoveItem();
    }
}

void StorageViewHandler::RefreshStorage() {
    for (StorageSlot& slot : storageSlotList) {
        if (!slot.IsEmpty()) slot.Refresh();
    }
}

void StorageViewHandler::UpdateSingleSlotPurchaseUI(bool canSlotActive, int purchaseCost) {
    StorageMainView* view = MainView();
    SlotPurchaseView* button = view == nullptr ? nullptr : view->SlotPurchaseView();
    if (button == nullptr) return;
    button->SetActive(canSlotActive);
    // The price is left alone while the button is hidden.
    if (canSlotActive) button->UpdatePriceText(purchaseCost);
}

void StorageViewHandler::UpdateMultiSlotPurchaseUI(bool canSlotActive, int purchaseCost) {
    StorageMainView* view = MainView();
    MultiSlotPurchaseView* button = view == nullptr ? nullptr : view->MultiSlotPurchaseView();
    if (button == nullptr) return;
    button->SetActive(canSlotActive);
    if (canSlotActive) button->UpdatePriceText(purchaseCost);
}

void StorageViewHandler::OnSearchClick() {
    if (StorageMainView* view = MainView()) view->ShowView();
}

engine::Vector3 StorageViewHandler::SlotPosition(int slotIndex) const {
    if (slotIndex >= 0 && slotIndex < static_cast<int>(storageSlotList.size())) {
        if (MainStorageSlotView* view = storageSlotList[slotIndex].mainStorageSlotView.Get())
            return view->transform().position();
    }
    // A slot without a view, or an index outside the list, falls back to the strip's position, and
    // to the zero vector when there is no strip.
    if (StorageMiniView* mini = MiniView()) return mini->transform().position();
    return {};
}

}  // namespace game
