#pragma once

namespace game {

/// An item that reacts when it is lifted for a drag.
class IDragStart {
public:
    virtual ~IDragStart() = default;
    virtual void OnStartDrag() = 0;
};

}  // namespace game
