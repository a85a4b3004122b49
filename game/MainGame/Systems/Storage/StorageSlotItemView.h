#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"

namespace game {

class BaseItem;

/// The picture of a stored item in a slot: the item's sprite, a green tick
/// while an open order asks for it and a max tick for the last of a chain.
/// Pictures move from slot view to slot view as the items shift, so each
/// stays with its item. Made with its slot view; lives as long as the board.
class StorageSlotItemView final : public engine::Behaviour {
public:
    engine::Weak<engine::Image> imageItem;       // enabled means the slot shows an item
    engine::Weak<engine::Image> imageGreenTick;  // an open order asks for this item
    engine::Weak<engine::Image> imageMaxTick;    // the item is the last of its merge chain

    void SetView(BaseItem& item);
    void OnExitStorage();
    void RefreshGreenTick(const BaseItem& item);
    void RefreshMaxTick(const BaseItem& item);
    /// Becomes the child of parent at local position 0 and local scale 1.
    void SetParent(engine::Transform& parent);
    bool IsViewActive() const;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<StorageSlotItemView>(*this);
    }

private:
    static void SetImageEnableState(engine::Image* image, bool enabled);
};

}  // namespace game
