#pragma once
#include <cstdint>

namespace game {

/// How a thing is obtained: free, for an ad, for a currency, or for real money.
enum class PurchaseType : std::int32_t {
    None = 0,
    Free = 1,
    Ad = 2,
    Currency = 3,
    IAP = 4,
};

}  // namespace game
