#pragma once
#include <functional>

#include "engine/core/Weak.h"

namespace game {

/// An action that calls one of a board item's methods while the item lives
/// and does nothing once it is gone: what the info bar's buttons, the
/// wallet's answers and the ads' answers hold on to.
template <class Item>
std::function<void()> ItemAction(Item& item, void (Item::*method)()) {
    return [weak = engine::Weak<Item>(&item), method] {
        if (Item* self = weak.Get()) (self->*method)();
    };
}

/// The same for an answer that carries a yes or no (a payment's outcome).
template <class Item>
std::function<void(bool)> ItemAnswer(Item& item, void (Item::*method)(bool)) {
    return [weak = engine::Weak<Item>(&item), method](bool yes) {
        if (Item* self = weak.Get()) (self->*method)(yes);
    };
}

}  // namespace game
