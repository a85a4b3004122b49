#pragma once
#include <string>
#include <string_view>

namespace game {

/// Puts a wallet amount into a coarse range for analytics, so events carry
/// "100" for anything from 100 to 249 coins instead of the exact amount.
/// One set of bounds for every currency until the ranges are configured per
/// currency. Program-wide, no state.
class AnalyticsCurrencyRangeFinder final {
public:
    static constexpr const char* kOutOfRangeText = "10000+";

    /// The lower bound of the amount's range as text; kOutOfRangeText from
    /// the last bound on; a negative amount counts as 0.
    static std::string GetRangeOfCurrency(std::string_view currencyId, int amount);
};

}  // namespace game
