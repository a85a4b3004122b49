/*
 * Checks how old item ids are turned into new ones. A binding puts the digits of the old id into
 * its placeholder, a list of bindings is searched in order, and currency ids pass through
 * untouched. Loading a table refuses a binding that has no old id.
 */
#include "game/Developer/ListExtensions.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/content/ContentError.h"
#include "game/Developer/IdBindSO.h"

namespace developer {
namespace {

TEST(ListExtensionsTest, TheDigitsOfTheOldIdFillTheLevelPlaceholder) {
    const IdBinding binding{"Flower", "L{level}_x{level}"};
    struct Case {
        const char* oldId;
        const char* newId;
    } cases[] = {
        {"L1_Flower2", "L12_x12"},  // the only digits, 1 then 2, read as one number
        {"Flower_03", "L3_x3"},     // a whole number: no leading zero
        {"L7_Flower", "L7_x7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oldId);
        EXPECT_EQ(binding.GetNewId(c.oldId), c.newId);
    }
    // Without digits there is no level to fill in, so the call throws instead of returning a
    // half-filled id.
    EXPECT_THROW(binding.GetNewId("Flower"), engine::ContentError);
}

TEST(ListExtensionsTest, CurrenciesStayAndTheFirstMatchingBindingWins) {
    // Both "Seed" and "Se" occur in "L2_Seed". The earlier entry wins, giving "L2_Grain" and not
    // "Other".
    const std::vector<IdBinding> bindings = {{"oi", "Changed"}, {"Seed", "L{level}_Grain"}, {"Se", "Other"}};
    EXPECT_EQ(ListExtensions::GetNewId(bindings, "Coin"), "Coin");  // "oi" occurs in it, yet it stays
    for (const char* currency : {"Gem", "Note", "XP Level", "XP Point", "Energy", "HalloweenToken",
                                 "HotPlateTicket", "InfiniteEnergy"})
        EXPECT_TRUE(ListExtensions::IsCurrencyId(currency)) << currency;
    EXPECT_EQ(ListExtensions::GetNewId(bindings, "L2_Seed"), "L2_Grain");
    EXPECT_EQ(ListExtensions::GetNewId(bindings, "L2_Leaf"), "L2_Leaf");  // no binding: unchanged
    IdBindSO table;
    table.allIdBindings = bindings;
    EXPECT_EQ(table.GetNewId("L4_Seed"), "L4_Grain");
}

TEST(ListExtensionsTest, ATableWithABindingWithoutOldIdIsRefused) {
    const engine::ContentFile file = engine::ContentFile::FromText(
        "Developer/IdBindSO",
        R"({"allIdBindings":[{"oldId":"A1","newId":"B"}],"itemIdBindings":[{"newId":"C"}]})");
    try {
        IdBindSO::Load(file);
        FAIL() << "accepted";
    } catch (const engine::ContentError& error) {
        // The path gives the list and the index, so the faulty entry can be found in the content.
        EXPECT_EQ(error.Field(), "itemIdBindings[0].oldId");
    }
}

}  // namespace
}  // namespace developer
