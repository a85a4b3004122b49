#pragma once

namespace game {

/// An item that is collected from the board.
class ICollectableItem {
public:
    virtual ~ICollectableItem() = default;
    virtual void CollectItem() = 0;
};

}  // namespace game
