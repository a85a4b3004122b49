#pragma once
#include <string>

namespace game {

/// One step of the room's reveal: the item asset that leaves or arrives, and the pause after it.
struct RevealSequenceElement {
    std::string itemId;
    float delay = 0.0f;  // seconds
};

}  // namespace game
