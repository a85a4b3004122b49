#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// One way of finding a hint to show (an item to use, two items to merge)
/// and of showing it. Components on the hint manager's object, asked in the
/// manager's order; they live with the board.
class BaseItemFinder : public engine::Behaviour {
public:
    /// Searches, and remembers what it found for ApplyIndicator.
    virtual bool IsMergeableItemAvailable() = 0;
    virtual void ApplyIndicator() = 0;
    virtual void StopIndicator() = 0;
};

}  // namespace game
