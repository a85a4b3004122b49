#pragma once
#include <functional>

#include "engine/core/Behaviour.h"

namespace game {

class BaseItem;

/// The mini storage beside the board, as a drop target: an item released
/// over it is offered to the storage. This least form only answers drops;
/// the storage adds its slots, pictures and taps. Lives with the board.
class StorageMiniView final : public engine::Behaviour {
public:
    /// Stores the item when a slot is free and it is storable; tells onStored at once.
    void AddItem(BaseItem* item, const std::function<void(bool)>& onStored);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<StorageMiniView>(*this);
    }
};

}  // namespace game
