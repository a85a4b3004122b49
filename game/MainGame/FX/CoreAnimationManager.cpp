/*
 * Gives callers the live board's animation components through static accessors. An accessor looks
 * up the current manager, then resolves the weak reference stored there, so null means either no
 * manager or a component that was not set or has been destroyed. Serve alone has a second source
 * to try. Callers test the pointer and ask again later instead of keeping it, since nothing here
 * prolongs a component's life.
 */
#include "game/MainGame/FX/CoreAnimationManager.h"

#include "game/MainGame/FX/BoardFxDataSO.h"
#include "game/MainGame/FX/CoreItemMergingAnimation.h"
#include "game/MainGame/FX/ItemInAnimation.h"
#include "game/MainGame/FX/ItemSlideAnimation.h"
#include "game/MainGame/FX/ItemSpawnAnimation.h"
#include "game/MainGame/FX/ItemStorageOutAnimation.h"
#include "game/MainGame/FX/OrderItemServeAnimation.h"
#include "game/MainGame/FX/WobbleAnimation.h"

namespace game {

ItemInAnimation* CoreAnimationManager::ItemIn() {
    CoreAnimationManager* manager = Instance();
    return manager != nullptr ? manager->itemInAnimation.Get() : nullptr;
}

ItemSpawnAnimation* CoreAnimationManager::Spawn() {
    CoreAnimationManager* manager = Instance();
    return manager != nullptr ? manager->itemSpawnAnimation.Get() : nullptr;
}

ItemSlideAnimation* CoreAnimationManager::Slide() {
    CoreAnimationManager* manager = Instance();
    return manager != nullptr ? manager->itemSlideAnimation.Get() : nullptr;
}

// The fallback covers both a missing manager and an empty reference, so null comes back only if
// the serve component has no instance of its own either.
OrderItemServeAnimation* CoreAnimationManager::Serve() {
    CoreAnimationManager* manager = Instance();
    OrderItemServeAnimation* serve = manager != nullptr ? manager->orderItemServeAnimation.Get() : nullptr;
    // The serve flights are the order strip's own manager; a strip set up without the board's animations
    // still serves through it.
    return serve != nullptr ? serve : OrderItemServeAnimation::Instance();
}

// The manager shares ownership of the tuning but hands out a raw pointer, valid only while some
// owner still holds the data.
const BoardFxDataSO* CoreAnimationManager::Fx() {
    CoreAnimationManager* manager = Instance();
    return manager != nullptr ? manager->fx.get() : nullptr;
}

ItemStorageOutAnimation* CoreAnimationManager::StorageOut() {
    CoreAnimationManager* manager = Instance();
    return manager != nullptr ? manager->itemStorageOutAnimation.Get() : nullptr;
}

WobbleAnimation* CoreAnimationManager::Wobble() {
    CoreAnimationManager* manager = Instance();
    return manager != nullptr ? manager->wobbleAnimation.Get() : nullptr;
}

CoreItemMergingAnimation* CoreAnimationManager::Particles() {
    CoreAnimationManager* manager = Instance();
    return manager != nullptr ? manager->coreItemMergingAnimation.Get() : nullptr;
}

}  // namespace game
