/*
 * Checks the arithmetic of skipping a cooldown with tables of inputs and expected results. Two
 * price functions differ in how they treat the last minute, and a third gives the seconds that an
 * ad takes off.
 */
#include "game/MainGame/Gameplay/Items/CooldownPrice.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The rows fit minutes rounded up and a price rounded down: 301 s count as 6 of 10 minutes, so 20
// * 6 / 10 = 12. At 60 s or less the price is 1, though 90 s of an hour gives 20 * 2 / 60, which
// falls to 0.
TEST(CooldownPriceTest, SkipCostScalesByTheMinutesLeft) {
    struct Case {
        int left, step, cost, price;
    } cases[] = {
        {599, 600, 20, 20},   {301, 600, 20, 12}, {61, 600, 20, 4},   {60, 600, 20, 1},  // energy source
        {1830, 3600, 20, 10}, {90, 3600, 20, 0},  {150, 3600, 20, 1}, {0, 3600, 20, 1},  // special items
        {900, 600, 20, 20},  // more left than the step (an old save): never above the full price
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(CooldownPrice::SkipCost(c.left, c.step, c.cost), c.price);
    }
}

// In the last row 100 s count as 2 minutes against a step of 1.5, so 20 * 2 / 1.5 = 26.67 becomes
// 26, above the full cost of 20.
TEST(CooldownPriceTest, StaticAndBreakableSourcesSkipTheLastMinuteForFree) {
    struct Case {
        int left, step, cost, price;
    } cases[] = {
        {599, 600, 20, 20}, {301, 600, 20, 12}, {61, 600, 20, 4}, {60, 600, 20, 0},
        {45, 600, 20, 0},   {100, 90, 20, 26},  // a step of no whole minutes: the rounded time is not capped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(CooldownPrice::FreeLastMinuteSkipCost(c.left, c.step, c.cost), c.price);
    }
}

// A quarter of 333 s is 83.25 s; Exact keeps the fraction and WholeSeconds gives 83.
TEST(CooldownPriceTest, AdCutKeepsOrDropsTheFraction) {
    struct Case {
        int step, percent;
        CooldownPrice::AdCutKind kind;
        float cut;
    } cases[] = {
        {300, 50, CooldownPrice::AdCutKind::Exact, 150.0f},
        {333, 25, CooldownPrice::AdCutKind::Exact, 83.25f},
        {333, 25, CooldownPrice::AdCutKind::WholeSeconds, 83.0f},
        {3600, 25, CooldownPrice::AdCutKind::WholeSeconds, 900.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_FLOAT_EQ(CooldownPrice::AdCut(c.step, c.percent, c.kind), c.cut);
    }
}

}  // namespace
}  // namespace game
