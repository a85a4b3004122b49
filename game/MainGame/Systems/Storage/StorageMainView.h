#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/Systems/Storage/MainStorageSlotView.h"
#include "game/MainGame/Systems/Storage/MultiSlotPurchaseView.h"
#include "game/MainGame/Systems/Storage/SlotPurchaseView.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The storage popup: every slot with its item picture, the single-slot buy
/// button after the slots and the pack button below them. A tap on a slot
/// takes its item to the board; a drag moves it to another slot or onto an
/// empty cell (MainStorageViewItemMover). Opens through the popup queue. A
/// view of CoreUIManager, built with the board's canvas; lives with the board.
class StorageMainView final : public BaseView, public IStackElement, public IQueueElement {
public:
    engine::Template _prefabStorageSlotView;                 // one slot; set by Template
    engine::Weak<game::SlotPurchaseView> _slotPurchaseView;  // inside the slot list, always last
    engine::Weak<game::MultiSlotPurchaseView> _multiSlotPurchaseView;
    engine::Weak<engine::RectTransform> _content;  // the slot list

    game::SlotPurchaseView* SlotPurchaseView() const { return _slotPurchaseView.Get(); }
    game::MultiSlotPurchaseView* MultiSlotPurchaseView() const { return _multiSlotPurchaseView.Get(); }

    void ShowView() override;  // through the popup queue
    void OnOpenResponseReceived() override;
    /// The close button: hides, and the slot list starts at its beginning next time.
    void OnClose();
    /// A new slot view bound to the slot, placed before the single-slot button.
    MainStorageSlotView* GenerateSlot(int slotIndex);

    /// Builds the popup, inactive, under the canvas object.
    static StorageMainView& Template(engine::GameObject& canvas);
};

}  // namespace game
