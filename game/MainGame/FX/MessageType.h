/*
 * Numbers the refusal toasts and turns a value back into its enumerator's spelling, or into plain
 * digits when the value matches none.
 */
#pragma once
#include <string>

namespace game {

/// The refusals shown as a picture toast.
enum class MessageType {
    None = 0,
    GridFull = 1,  // also shakes the board
    StorageFull = 2,
    Recharging = 3,
    BubbleNotStoreInStorage = 4,
    NotEnoughtCoins = 5,
};

inline std::string MessageTypeName(MessageType type) {
    switch (type) {
        case MessageType::None:
            return "None";
        case MessageType::GridFull:
            return "GridFull";
        case MessageType::StorageFull:
            return "StorageFull";
        case MessageType::Recharging:
            return "Recharging";
        case MessageType::BubbleNotStoreInStorage:
            return "BubbleNotStoreInStorage";
        case MessageType::NotEnoughtCoins:
            return "NotEnoughtCoins";
    }
    // Reached just by a number cast to the enum from outside its list: 9 comes back as "9" and not
    // as an empty string.
    return std::to_string(static_cast<int>(type));
}

}  // namespace game
