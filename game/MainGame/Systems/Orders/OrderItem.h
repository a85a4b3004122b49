#pragma once
#include <functional>
#include <string>

#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// One requested item of one standing order. Owned by its CustomerOrder;
/// the card's item view binds itself as the ready callback.
class OrderItem final {
public:
    explicit OrderItem(ComponentId itemId) : id(std::move(itemId)) {}

    ComponentId id;
    bool isReady = false;                // the last check found a distinct item for it
    std::function<void()> _onItemReady;  // set by the card's item view

    void Init(std::function<void()> callback) { _onItemReady = std::move(callback); }
    void OnItemReady(bool ready) {
        isReady = ready;
        if (_onItemReady) _onItemReady();
    }
    const std::string& ItemId() const { return id.stringId; }
};

}  // namespace game
