#pragma once

namespace game {

/// An item that does something when it is tapped while already selected
/// (a source spawns). The board's mover calls it.
class IPointerSecondClick {
public:
    virtual ~IPointerSecondClick() = default;
    virtual void OnPointerSecondClick() = 0;
};

}  // namespace game
