#pragma once

namespace game {

/// An item the info bar can sell for its price, once undoable.
class ISellableItem {
public:
    virtual ~ISellableItem() = default;
    virtual void OnSellItem() = 0;
    virtual void OnUndoSellItem() = 0;
};

}  // namespace game
