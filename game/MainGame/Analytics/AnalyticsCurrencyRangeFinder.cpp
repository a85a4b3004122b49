#include "game/MainGame/Analytics/AnalyticsCurrencyRangeFinder.h"

#include <array>

namespace game {

std::string AnalyticsCurrencyRangeFinder::GetRangeOfCurrency(std::string_view /*currencyId*/, int amount) {
    static constexpr std::array<int, 10> kBounds{0, 10, 50, 100, 250, 500, 1000, 2500, 5000, 10000};
    if (amount >= kBounds.back()) return kOutOfRangeText;
    int lower = kBounds.front();
    for (int bound : kBounds) {
        if (amount < bound) break;
        lower = bound;
    }
    return std::to_string(lower);
}

}  // namespace game
