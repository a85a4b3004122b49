#pragma once

namespace game {

/// Something on the board that answers a press: an item wobbles, a locked
/// cell's cover explains how to open it. The board's mover calls it.
class IPointerDown {
public:
    virtual ~IPointerDown() = default;
    virtual void OnPointerDown() = 0;
};

}  // namespace game
