#pragma once
#include "engine/core/Weak.h"
#include "game/MainGame/Systems/Storage/MainStorageSlotView.h"

namespace game {

/// The view side of one slot: its slot view in the main storage view.
/// Kept by StorageViewHandler, one per slot in slot order.
class StorageSlot final {
public:
    engine::Weak<MainStorageSlotView> mainStorageSlotView;

    void SetSlotView(MainStorageSlotView* view) { mainStorageSlotView = view; }
    void SetItemView() {
        if (MainStorageSlotView* view = mainStorageSlotView.Get()) view->SetItemView();
    }
    void RemoveItem() {
        if (MainStorageSlotView* view = mainStorageSlotView.Get()) view->OnRemoveItem();
    }
    void Refresh() {
        if (MainStorageSlotView* view = mainStorageSlotView.Get()) view->RefreshView();
    }
    StorageSlotItemView* Picture() const {
        MainStorageSlotView* view = mainStorageSlotView.Get();
        return view == nullptr ? nullptr : view->storageSlotItemView.Get();
    }
    void UpdateReference(StorageSlotItemView* picture) {
        MainStorageSlotView* view = mainStorageSlotView.Get();
        if (view != nullptr && picture != nullptr) view->UpdateReference(*picture);
    }
    void UpdateReference(const StorageSlot& other) { UpdateReference(other.Picture()); }
    /// No picture shows in this slot.
    bool IsEmpty() const {
        StorageSlotItemView* picture = Picture();
        return picture == nullptr || !picture->IsViewActive();
    }
};

}  // namespace game
