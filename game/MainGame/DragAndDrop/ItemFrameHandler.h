#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

class BaseItem;

/// The selected board item and the frame drawn over its cell. Selecting
/// fills the info bar. The selection is a weak handle and an item that is
/// destroyed takes its selection with it, so nothing reaches a dead item
/// through the frame. A manager of the board.
class ItemFrameHandler final : public Manager<ItemFrameHandler> {
public:
    engine::Weak<engine::GameObject> _currentFrameTransform;  // the frame object; set by the builder

    BaseItem* CurrentFramedItem() const { return currentFramedItem.Get(); }

    /// The item must stand on a cell; an item without one is not selected.
    void SetSelectedFrame(BaseItem* baseItem);
    void ShowFrameAt(engine::Transform& itemTransform);
    void HideFrame();
    /// The info bar back to its empty state, nothing selected, frame hidden.
    void ResetSelectedFrame();
    void TryResetFrame(const BaseItem* baseItem);
    bool IsItemSelected(const BaseItem* baseItem) const;
    /// Called by an item being destroyed: when it is the selected one the
    /// selection is cleared and the frame hidden; the info bar is left as it
    /// is (it may show the undo of that item's sale).
    void ForgetItem(const BaseItem* baseItem);

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Weak<BaseItem> currentFramedItem;
    bool _isFromPause = false;
};

}  // namespace game
