#pragma once

namespace game {

/// An item that reacts when a drag of it ends.
class IDragEnd {
public:
    virtual ~IDragEnd() = default;
    virtual void OnEndDrag() = 0;
};

}  // namespace game
