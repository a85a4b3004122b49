/*
 * Tests how a currency amount becomes a range text and how the range tables are read from content.
 * The first test puts tables by hand into a spawned finder and asks through the static lookup, so
 * the answer comes from the living component. The second test loads the shipped tables, then feeds
 * broken texts to the same loader and checks that the error names the field at fault.
 */
#include "game/MainGame/Analytics/AnalyticsCurrencyRangeFinder.h"

#include <gtest/gtest.h>

#include "engine/content/ContentFolder.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class AnalyticsCurrencyRangeFinderTest : public EngineWorldTest {};

TEST_F(AnalyticsCurrencyRangeFinderTest, AValueGetsTheMinimumBelowItOrTheOutOfRangeText) {
    AnalyticsCurrencyRangeFinder& finder = Spawn<AnalyticsCurrencyRangeFinder>();
    // The minima are lower bounds and the last one closes the table: 499 is at least 100 but below
    // 500 and gives "100", while 500 reaches the last bound and gives "500+".
    finder._analyticsCurrencyRanges = {{ComponentId("Coin"), {0, 100, 500}, "500+"},
                                       {ComponentId("Gem"), {5}, "any"}};
    struct Case {
        const char* id;
        int value;
        const char* range;
    } cases[] = {
        {"Coin", 99, "0"},    {"Coin", 100, "100"}, {"Coin", 499, "100"}, {"Coin", 500, "500+"},
        {"Coin", -1, "500+"}, {"Gem", 5, "any"},  // fewer than two minima: always out of range
        {"Energy", 3, ""},                        // no table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.value));
        EXPECT_EQ(AnalyticsCurrencyRangeFinder::GetRangeOfCurrency(c.id, c.value), c.range);
    }
}

TEST_F(AnalyticsCurrencyRangeFinderTest, TheShippedTablesLoadAndBadOnesNameTheirField) {
    AnalyticsCurrencyRanges shipped =
        AnalyticsCurrencyRanges::Load(engine::ContentFolder(std::string(BLOOMVALE_SOURCE_DIR) + "/content")
                                          .Open(AnalyticsCurrencyRanges::kContentFile));
    EXPECT_EQ(shipped.currencyRanges.size(), 3u);
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"currencyRanges":[{"currencyId":{"stringId":"Coin"},"CurrencyRangeMinValue":[0,5,5],"outOfRangeString":"x"}]})",
         "currencyRanges[0].CurrencyRangeMinValue"},
        {R"({"currencyRanges":[],"timeRange":{"CurrencyRangeMinValue":[0,1]}})",
         "timeRange.outOfRangeString"},
        {R"({"currencyRanges":[],"timeRange":{"outOfRangeString":"x"}})", "currencyRanges"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        try {
            AnalyticsCurrencyRanges::Load(engine::ContentFile::FromText("Analytics/Ranges", c.text));
            // Reached only when Load accepts the broken text, for example minima 0, 5, 5, where
            // the second 5 does not rise above the first.
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace game
