#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Systems/Storage/StorageSlotItemView.h"

namespace game {

class BaseItem;
class SlotData;

/// A slot's place in a storage view: it stands for one model slot for life
/// and holds the picture of the item in it. A tap takes the item out; each
/// kind of slot view says where it goes. Made from the view's slot template.
class BaseStorageSlotView : public engine::Behaviour {
public:
    engine::Weak<StorageSlotItemView> storageSlotItemView;  // the picture it holds now
    int slotIndex = -1;                                     // the model slot it stands for

    /// Binds the slot and activates its object.
    void Init(int index);
    /// The model slot, while the storage lives.
    SlotData* slotData() const;
    void SetItemView();
    void OnRemoveItem();
    void RefreshView();
    /// Takes that picture and puts it under itself.
    void UpdateReference(StorageSlotItemView& view);
    /// Takes the item out of the storage (a drag start in the main view).
    BaseItem* RemoveStorageItem();
    void OnPointerClick() { OnRemoveClick(); }

protected:
    virtual void OnRemoveClick() = 0;
};

}  // namespace game
