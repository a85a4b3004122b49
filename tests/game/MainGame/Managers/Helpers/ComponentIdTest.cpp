/*
 * Fixes the text rules of ComponentId: None and the empty text are two separate states, comparison
 * respects case, and the JSON form is an object with one field.
 */
#include "game/MainGame/Managers/Helpers/ComponentId.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ComponentIdTest, NoneIsNotEmptyAndEmptyIsNotNone) {
    // No id is both at once. Lower-case "none" is neither, so it counts as an ordinary id like
    // "Coin".
    struct Case {
        const char* id;
        bool none;
        bool empty;
    } cases[] = {{"None", true, false}, {"", false, true}, {"none", false, false}, {"Coin", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ComponentId id(c.id);
        EXPECT_EQ(id.IsNone(), c.none);
        EXPECT_EQ(id.IsEmpty(), c.empty);
    }
}

TEST(ComponentIdTest, ComparesByTextOnly) {
    EXPECT_TRUE(ComponentId("L1_Flower").Equals("L1_Flower"));
    EXPECT_FALSE(ComponentId("L1_Flower").Equals("l1_flower"));
    EXPECT_TRUE(ComponentId("Gem").Equals(ComponentId("Gem")));
}

TEST(ComponentIdTest, SavedAsAnObjectWithItsOneField) {
    EXPECT_EQ(engine::json::Write(ComponentId("Coin")), R"({"stringId":"Coin"})");
    EXPECT_EQ(engine::json::Read<ComponentId>(R"({"stringId":"Gem"})").stringId, "Gem");
    // A null field and a missing one both read as the empty id, not as None.
    EXPECT_TRUE(engine::json::Read<ComponentId>(R"({"stringId":null})").IsEmpty());
    EXPECT_TRUE(engine::json::Read<ComponentId>("{}").IsEmpty());
}

}  // namespace
}  // namespace game
