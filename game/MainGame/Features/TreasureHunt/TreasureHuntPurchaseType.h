#pragma once
#include <cstdint>

namespace game {

/// How a treasure-hunt card is paid: free, for an ad, or one of four paid
/// kinds, each mapped by the hunt's purchase table to a purchase data asset
/// (a currency price or a store product).
enum class TreasureHuntPurchaseType : std::int32_t {
    Free = 0,
    Ad = 1,
    Paid1 = 2,
    Paid2 = 3,
    Paid3 = 4,
    Paid4 = 5,
};

}  // namespace game
