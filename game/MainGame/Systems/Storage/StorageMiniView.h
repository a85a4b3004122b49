#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

class BaseItem;

/// The storage strip beside the board: an item released over it is offered
/// to the storage, and a tap opens the main storage view. Counts the items
/// it shows, which is also the slot a drop aims at. A view of CoreUIManager
/// on the board's canvas, shown for as long as the board lives.
class StorageMiniView final : public BaseView {
public:
    engine::Weak<engine::GameObject> ps;   // the flash shown for a second after a store
    engine::Weak<engine::Text> countText;  // stored items over slots; may be empty
    float flashSeconds = 1.0f;             // game time

    /// Offers the item to the storage at the first empty slot; onStorageDrop
    /// hears whether it was taken, before it is stored.
    void AddItem(BaseItem* item, const std::function<void(bool)>& onStorageDrop);
    void OnAddToStorage(bool accepted);
    /// Its button: opens the main storage view.
    void OnSearchClick();
    void ActivateSlot();
    void DeactivateSlot();
    int CurrentSelectedSlot() const { return _currentSelectedSlot; }
    /// Shows the stored count over the slot count.
    void ShowCount();

    /// The strip under a screen point, when the board has one there.
    static StorageMiniView* At(engine::Vector2 screen);
    /// Builds the storage box under the board's canvas, active, left of the info bar.
    static StorageMiniView& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<StorageMiniView>(*this);
    }

private:
    engine::Routine Flash();

    int _currentSelectedSlot = 0;
};

}  // namespace game
