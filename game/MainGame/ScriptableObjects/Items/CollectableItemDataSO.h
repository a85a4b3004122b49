#pragma once

namespace game {

/// The definition of a collectable board item: how much it pays into its
/// chain's wallet id when collected. The coin and energy collectables'
/// quantities may be overwritten by their remote record at start-up. Shared
/// by the record and the items made of it for the whole run; the collectable
/// items' issue builds the rest of the definition.
class CollectableItemDataSO {
public:
    virtual ~CollectableItemDataSO() = default;

    int quantity = 0;  // paid when collected
};

}  // namespace game
