/*
 * Checks that the static Prefs calls go to the store installed last, and that a batch stays bound
 * to the store it began on. The installed store is shared by the whole process, so the fixture's
 * destructor swaps it out after each test.
 */
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PrefsBatch.h"

namespace engine {
namespace {

class PrefsTest : public testing::Test {
protected:
    ~PrefsTest() override { Prefs::Use(nullptr); }
};

TEST_F(PrefsTest, ForwardsToTheInstalledStore) {
    auto store = std::make_shared<MemoryPreferenceStore>();
    Prefs::Use(store);
    Prefs::SetString("Key", "value");
    Prefs::SetInt("Count", 4);
    Prefs::Save();
    EXPECT_EQ(store->GetString("Key"), "value");
    EXPECT_EQ(Prefs::GetInt("Count"), 4);
    EXPECT_EQ(Prefs::Entries().size(), 2u);

    Prefs::Use(nullptr);  // a fresh in-memory store
    EXPECT_FALSE(Prefs::HasKey("Key"));
    EXPECT_NE(Prefs::Current(), nullptr);
}

TEST_F(PrefsTest, BatchEndsOnTheStoreItBeganOn) {
    auto first = std::make_shared<MemoryPreferenceStore>();
    Prefs::Use(first);
    {
        PrefsBatch outer;
        PrefsBatch inner;
        EXPECT_EQ(first->BatchDepth(), 2);
        // Swaps stores while both batches are open: their destructors must still bring the old
        // store's depth from 2 down to 0.
        Prefs::Use(nullptr);
    }
    EXPECT_EQ(first->BatchDepth(), 0);
}

}  // namespace
}  // namespace engine
