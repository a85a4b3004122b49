#include "game/MainGame/Analytics/AnalyticsCurrencyRangeFinder.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(AnalyticsCurrencyRangeFinderTest, AmountsFallIntoTheRangeOfTheirLowerBound) {
    struct Case {
        int amount;
        const char* range;
    } cases[] = {
        {-5, "0"},    {0, "0"},       {9, "0"},          {10, "10"},
        {249, "100"}, {9999, "5000"}, {10000, "10000+"}, {2000000000, "10000+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(AnalyticsCurrencyRangeFinder::GetRangeOfCurrency("Coin", c.amount), c.range);
    }
}

}  // namespace
}  // namespace game
