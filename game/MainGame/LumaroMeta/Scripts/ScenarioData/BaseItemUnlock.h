#pragma once
#include <functional>
#include <string>

#include "game/MainGame/Shop/PurchaseType.h"

namespace game {

/// How a story choice's item is unlocked: for a currency or for free.
/// Authored on the item's asset; none means the choice needs no unlock.
class BaseItemUnlock {
public:
    virtual ~BaseItemUnlock() = default;
    /// Tries to unlock and calls back with the result.
    virtual void TryUnlockItem(std::function<void(bool)> onTryUnlock) = 0;
    virtual PurchaseType GetUnlockType() const = 0;
    /// The cost as rich text for the choice button.
    virtual std::string GetUnlockCost() const = 0;
};

}  // namespace game
