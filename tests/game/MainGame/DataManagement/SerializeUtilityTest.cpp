/*
 * Exercises the shared JSON conversion and the helpers that read, write and move preference values
 * by type. Conversion is checked on plain text, while the helpers are checked against an in-memory
 * store and the manager's copy. A normal set reaches both, but a read that erases its key only
 * empties the store.
 */
#include "game/MainGame/DataManagement/SerializeUtility.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

struct Counters {
    std::map<int, std::string> byLevel;
    std::optional<int> best;
};
// Members missing from the text keep their default-built values, so the stored record below can
// leave out its best entry.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Counters, byLevel, best)

class SerializeUtilityTest : public EngineWorldTest {
protected:
    SerializeUtilityTest() { engine::Prefs::Use(std::make_shared<engine::MemoryPreferenceStore>()); }
    ~SerializeUtilityTest() override { engine::Prefs::Use(nullptr); }

    GlobalDataSavingManager& mirror = Spawn<GlobalDataSavingManager>();
};

TEST_F(SerializeUtilityTest, SharedSettingWritesIntegerKeysAsTextAndNulls) {
    Counters counters{{{0, ""}, {3, "gold"}}, std::nullopt};
    std::string text = SerializeUtility::SerializeObject(counters);
    // The library on its own writes a map with integer keys as a list of pairs. The shared setting
    // makes it an object, so 3 becomes "3", and the unset best is written as null instead of being
    // left out.
    EXPECT_EQ(text, R"({"byLevel":{"0":"","3":"gold"},"best":null})");
    Counters back = SerializeUtility::DeserializeObject<Counters>(text);
    EXPECT_EQ(back.byLevel, counters.byLevel);
    // Malformed text throws here, so a direct caller has to handle the error itself.
    EXPECT_THROW(SerializeUtility::DeserializeObject<Counters>("[1"), engine::json::JsonError);
}

TEST_F(SerializeUtilityTest, RetrieveAndEraseReadsOnceThenTheKeyIsGone) {
    engine::Prefs::SetInt("oldMusic", 1);
    engine::Prefs::SetString("oldRecord", R"({"byLevel":{"2":"x"}})");

    EXPECT_EQ(SerializeUtility::RetrieveAndErasePrefs<std::int32_t>("oldMusic", 5), 1);
    EXPECT_FALSE(engine::Prefs::HasKey("oldMusic"));
    // The second read gives the fallback 5, which shows that the first one removed the stored 1.
    EXPECT_EQ(SerializeUtility::RetrieveAndErasePrefs<std::int32_t>("oldMusic", 5), 5);

    Counters counters = SerializeUtility::RetrieveAndErasePrefs<Counters>("oldRecord");
    EXPECT_EQ(counters.byLevel.at(2), "x");
    EXPECT_FALSE(engine::Prefs::HasKey("oldRecord"));

    // Asking for a key that never existed returns the fallback and must not create the key, as the
    // empty store below confirms.
    EXPECT_EQ(SerializeUtility::RetrieveAndErasePrefs<std::string>("never", "d"), "d");
    EXPECT_TRUE(engine::Prefs::Entries().empty());
    EXPECT_TRUE(mirror.IntPrefs().empty());  // a migration read is not a save
}

TEST_F(SerializeUtilityTest, SetThroughTheUtilityIsMirroredLikeAnyWrite) {
    // The written value is also returned, so a caller can store and use it in one expression.
    EXPECT_EQ(SerializeUtility::SetPlayerPrefsValue<std::int32_t>("FlashDealRefreshCounter", 2), 2);
    EXPECT_EQ(mirror.IntPrefs().at("FlashDealRefreshCounter"), 2);
    EXPECT_EQ(SerializeUtility::GetPlayerPrefsValue<std::int32_t>("FlashDealRefreshCounter"), 2);
}

}  // namespace
}  // namespace game
