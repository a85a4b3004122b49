#pragma once

namespace game {

/// Marks an item that merges with an equal one and shows the merge glow.
class IMergeableItem {
public:
    virtual ~IMergeableItem() = default;
};

}  // namespace game
