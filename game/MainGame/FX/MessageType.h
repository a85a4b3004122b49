#pragma once

namespace game {

/// The toasts that have a picture of their own.
enum class MessageType {
    None = 0,
    GridFull = 1,
    StorageFull = 2,
    Recharging = 3,
    BubbleNotStoreInStorage = 4,
    NotEnoughtCoins = 5
};

}  // namespace game
