#pragma once

namespace game {

/// An item the info bar can delete, once undoable.
class IDeleteable {
public:
    virtual ~IDeleteable() = default;
    virtual void OnDeleteItem() = 0;
    virtual void OnUndoDeleteItem() = 0;
};

}  // namespace game
