/*
 * Writes and reads typed values over an in-memory preference store and checks them in three
 * places: the raw slot, the value read back, and the copy held by a live GlobalDataSavingManager.
 * Integers, floats and strings go to slots of their own, and other types become JSON text in the
 * string slot. A write reaches both the store and the copy, while a read leaves the copy alone.
 * The later tests store missing, damaged or partly readable text and check the fallback value and
 * the backup under "basket.damaged".
 */
#include "game/MainGame/DataManagement/PersistantVariable.h"

#include <gtest/gtest.h>

#include "engine/clock/TimeSpan.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

// The gap in the numbering matters: a stored 2 shows that the enumerator's value is written, since
// its position would give 1.
enum class Flavour { Plain = 0, Sweet = 2 };

struct Basket {
    int apples = 0;
    std::string owner;
    bool operator==(const Basket&) const = default;
};
// With this macro an absent member takes its value from a default-built Basket instead of
// throwing. That is why a missing owner reads as "" and not as the default given to the variable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Basket, apples, owner)

class PersistantVariableTest : public EngineWorldTest {
protected:
    // Members are initialised before this body, so the manager is spawned before the store is
    // installed.
    PersistantVariableTest() { engine::Prefs::Use(store); }
    ~PersistantVariableTest() override { engine::Prefs::Use(nullptr); }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    // A reference only: the engine owns the object, and once a test destroys it the reference must
    // not be used again.
    GlobalDataSavingManager& mirror = Spawn<GlobalDataSavingManager>();
};

// Each variable is a temporary that is gone after its line, so what the checks find can only have
// come from the store and the manager.
TEST_F(PersistantVariableTest, NumbersAndTextUseTheirOwnSlots) {
    PersistantVariable<std::int32_t>("count").SetValue(7);
    // 0.25 is exact in binary, so plain equality is enough here.
    PersistantVariable<float>("volume").SetValue(0.25f);
    PersistantVariable<std::string>("name").SetValue("Ada");

    EXPECT_EQ(engine::Prefs::GetInt("count"), 7);
    EXPECT_EQ(engine::Prefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(engine::Prefs::GetString("name"), "Ada");
    EXPECT_EQ(mirror.IntPrefs().at("count"), 7);
    EXPECT_EQ(mirror.FloatPrefs().at("volume"), 0.25f);
    EXPECT_EQ(mirror.StringPrefs().at("name"), "Ada");
}

TEST_F(PersistantVariableTest, OtherTypesAreJsonTextInTheStringSlot) {
    PersistantVariable<Flavour>("flavour").SetValue(Flavour::Sweet);
    EXPECT_EQ(engine::Prefs::GetString("flavour"), "2");  // an enumeration is not the integer slot
    // The fallback of -1 comes back because the key holds text, not an integer.
    EXPECT_EQ(engine::Prefs::GetInt("flavour", -1), -1);
    EXPECT_EQ(PersistantVariable<Flavour>("flavour").Value(), Flavour::Sweet);

    engine::TimeSpan offset = engine::TimeSpan::FromHours(5.5);
    PersistantVariable<engine::TimeSpan>("UserTimeZoneOffset").SetValue(offset);
    // Five and a half hours become 05:30:00, and the quotes are part of what is stored because the
    // value is a JSON string.
    EXPECT_EQ(engine::Prefs::GetString("UserTimeZoneOffset"), "\"05:30:00\"");
    EXPECT_EQ(PersistantVariable<engine::TimeSpan>("UserTimeZoneOffset").Value(), offset);

    PersistantVariable<std::optional<Basket>> basket("basket");
    basket.SetValue(Basket{3, "Bo"});
    EXPECT_EQ(engine::Prefs::GetString("basket"), R"({"apples":3,"owner":"Bo"})");
    EXPECT_EQ(mirror.StringPrefs().at("basket"), R"({"apples":3,"owner":"Bo"})");
    EXPECT_EQ(basket.Value(), (Basket{3, "Bo"}));
    // A record set to nothing is stored as the text "null" and its key stays. Optional plain text
    // behaves differently and removes its key.
    basket.SetValue(std::nullopt);
    EXPECT_EQ(engine::Prefs::GetString("basket"), "null");
    EXPECT_FALSE(basket.Value().has_value());
}

TEST_F(PersistantVariableTest, AbsentKeyGivesTheDefault) {
    EXPECT_EQ(PersistantVariable<std::int32_t>("count", 5).Value(), 5);
    // With no default given, the type's own empty value is used: zero here, and no value for the
    // optional text below.
    EXPECT_EQ(PersistantVariable<float>("volume").Value(), 0.0f);
    EXPECT_EQ(PersistantVariable<std::string>("name", "x").Value(), "x");
    EXPECT_FALSE(PersistantVariable<std::optional<std::string>>("text").Value().has_value());
    EXPECT_EQ(PersistantVariable<Basket>("basket", Basket{1, "d"}).Value(), (Basket{1, "d"}));
    EXPECT_TRUE(mirror.IntPrefs().empty());  // reads are not mirrored
}

TEST_F(PersistantVariableTest, DamagedOrEmptyTextGivesTheDefault) {
    engine::Prefs::SetString("basket", "{\"apples\":");
    engine::LogCapture log;
    // Nothing can be salvaged from text that breaks off, so the default comes back whole, with its
    // 9 apples.
    EXPECT_EQ(PersistantVariable<Basket>("basket", Basket{9, ""}).Value(), (Basket{9, ""}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'basket' kept aside as 'basket.damaged'"));
    EXPECT_EQ(engine::Prefs::GetString("basket.damaged"), "{\"apples\":");

    engine::Prefs::SetString("basket", "");
    EXPECT_FALSE(PersistantVariable<std::optional<Basket>>("basket").Value().has_value());
}

// What the readers cannot read is never dropped: kept aside whole, while the
// members that do read are still the player's.
TEST_F(PersistantVariableTest, EveryUnreadableSavedTextIsKeptAsideAndReadableMembersStay) {
    // Two fallbacks are at work. Text that is no readable object gives the variable's default {9,
    // "d"}, while one bad member in a readable object falls back to a default-built Basket. Thus
    // 2147483648 apples, one too many for the integer, read as 0 and not 9, and "Bo" stays.
    struct Case {
        const char* text;
        Basket value;    // what the read gives, default Basket{9, "d"}
        bool keptAside;  // under basket.damaged
    } cases[] = {
        {R"({"apples":3,"owner":"Bo"})", {3, "Bo"}, false},
        {R"({"apples":2147483648,"owner":"Bo"})", {0, "Bo"}, true},
        {R"({"apples":null,"owner":"Bo"})", {0, "Bo"}, true},
        {R"({"apples":3,"owner":null})", {3, ""}, true},
        {R"({"apples":"3","owner":"Bo"})", {0, "Bo"}, true},
        {R"({"apples":3})", {3, ""}, false},  // a member an older save lacks
        {"", {9, "d"}, true},
        {"null", {9, "d"}, true},
        {R"({"apples":3,"own)", {9, "d"}, true},
        {"[3]", {9, "d"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The backup of the row before has to go too, or a row that expects none would still find
        // it.
        engine::Prefs::DeleteAll();
        engine::Prefs::SetString("basket", c.text);
        engine::LogCapture log;
        EXPECT_EQ(PersistantVariable<Basket>("basket", Basket{9, "d"}).Value(), c.value);
        EXPECT_EQ(engine::Prefs::HasKey("basket.damaged"), c.keptAside);
        if (c.keptAside) {
            // The backup holds the entire text even if only one member failed, so the unreadable
            // value can still be looked up.
            EXPECT_EQ(engine::Prefs::GetString("basket.damaged"), c.text);
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'basket' kept aside as 'basket.damaged'"));
        }
    }
    // An optional record may be saved as null: nothing is wrong with that.
    engine::Prefs::DeleteAll();
    engine::Prefs::SetString("basket", "null");
    EXPECT_FALSE(PersistantVariable<std::optional<Basket>>("basket").Value().has_value());
    EXPECT_FALSE(engine::Prefs::HasKey("basket.damaged"));
}

// For optional text the absence of the key is the empty state, so clearing the value has to remove
// the key and not store a "null" that would later read as text.
TEST_F(PersistantVariableTest, AbsentOptionalTextRemovesTheKey) {
    PersistantVariable<std::optional<std::string>> text("text");
    text.SetValue("{\"day\":3}");
    EXPECT_EQ(text.Value(), "{\"day\":3}");  // the feature's own JSON, stored as it is
    text.SetValue(std::nullopt);
    EXPECT_FALSE(engine::Prefs::HasKey("text"));
}

TEST_F(PersistantVariableTest, WritesWithoutALiveManagerAreSavedButNotMirrored) {
    // From here on the fixture's reference is dead. The write below must notice that no manager is
    // left and still reach the store.
    engine::DestroyImmediate(mirror.gameObject());
    PersistantVariable<std::int32_t>("count").SetValue(4);
    EXPECT_EQ(engine::Prefs::GetInt("count"), 4);
}

}  // namespace
}  // namespace game
