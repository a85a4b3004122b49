// Behaviour every preference store must share, run on the in-memory and the SQLite store.
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <ostream>

#include "engine/files/TempFolder.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace engine {
namespace {

// One store under test: the name ends up in the test names, and make builds a new store, using the
// folder if it needs a file.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<PreferenceStore>(const TempFolder&)> make;
};

// GoogleTest finds this overload by argument type and prints the name in place of the object's raw
// bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) {
    *out << kind.name;
}

// Each test gets its own folder and store. The folder is declared first because make uses it, and
// since destruction runs backwards, the store is gone before its folder.
class PreferenceStoreTest : public testing::TestWithParam<StoreKind> {
protected:
    TempFolder temp;
    std::unique_ptr<PreferenceStore> store = GetParam().make(temp);
};

// A value is readable only as the type it was written with. Nothing is converted: the string "7"
// read as an int gives the default, not 7.
TEST_P(PreferenceStoreTest, ReadThroughTheWrongSlotGivesTheDefault) {
    store->SetInt("k", 5);
    EXPECT_EQ(store->GetInt("k", -1), 5);
    EXPECT_EQ(store->GetString("k", "d"), "d");
    EXPECT_EQ(store->GetFloat("k", 2.5f), 2.5f);

    store->SetFloat("f", 1.25f);
    EXPECT_EQ(store->GetInt("f", -1), -1);
    EXPECT_EQ(store->GetFloat("f"), 1.25f);

    store->SetString("s", "7");
    EXPECT_EQ(store->GetInt("s", -1), -1);
    EXPECT_EQ(store->GetString("s"), "7");

    EXPECT_EQ(store->GetInt("absent", 9), 9);
    EXPECT_EQ(store->GetString("absent", "none"), "none");
}

TEST_P(PreferenceStoreTest, WritingAKeyReplacesItsSlot) {
    store->SetString("k", "text");
    store->SetInt("k", 3);
    EXPECT_EQ(store->GetString("k", "d"), "d");
    EXPECT_EQ(store->GetInt("k"), 3);
    // The int took the place of the string; a store keeping one slot per type would list two
    // entries here.
    EXPECT_EQ(store->Entries().size(), 1u);
}

TEST_P(PreferenceStoreTest, ValuesComeBackExactly) {
    // Chosen to break a lossy round trip: the int limits, a float with no exact binary form, the
    // lowest float, an empty string, non-ASCII text, and a string with a NUL inside. That one is
    // given its length, 3 + 1 + 6 = 10, because the constructor would otherwise stop at the NUL.
    PrefValue values[] = {
        PrefValue(std::numeric_limits<std::int32_t>::min()),
        PrefValue(std::numeric_limits<std::int32_t>::max()),
        PrefValue(0.1f),
        PrefValue(-std::numeric_limits<float>::max()),
        PrefValue(std::string()),
        PrefValue(std::string("{\"name\":\"Ünïcødé ✿\"}")),
        PrefValue(std::string("nul\0inside", 10)),
    };
    for (const PrefValue& value : values) {
        SCOPED_TRACE(value.index());
        // The same key is reused, so each write also has to replace the value before it, sometimes
        // with another type.
        store->Set("key", value);
        EXPECT_EQ(store->Get("key"), value);
    }
}

TEST_P(PreferenceStoreTest, HasDeleteAndDeleteAll) {
    store->SetInt("k", 5);
    store->SetString("other", "x");
    EXPECT_TRUE(store->HasKey("k"));
    store->DeleteKey("k");
    // Deleting a key that does not exist is allowed and changes nothing.
    store->DeleteKey("never-there");
    EXPECT_FALSE(store->HasKey("k"));
    EXPECT_EQ(store->GetInt("k", -1), -1);
    EXPECT_TRUE(store->HasKey("other"));

    // Puts the key back so that DeleteAll has two entries of different types to remove.
    store->SetInt("k", 5);
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("k"));
    EXPECT_FALSE(store->HasKey("other"));
    EXPECT_TRUE(store->Entries().empty());
}

TEST_P(PreferenceStoreTest, EntriesListEveryKeySortedWithItsSlot) {
    // Written out of order, so the sorted result cannot come from insertion order.
    store->SetString("b", "two");
    store->SetInt("a", 1);
    store->SetFloat("c", 3.5f);
    std::vector<PrefEntry> entries = store->Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "a");
    EXPECT_EQ(entries[0].value, PrefValue(1));
    EXPECT_EQ(entries[1].value, PrefValue(std::string("two")));
    EXPECT_EQ(entries[2].value, PrefValue(3.5f));
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_P(PreferenceStoreTest, WritesInsideNestedBatchesAreReadable) {
    store->BeginBatch();
    store->SetInt("a", 1);
    store->BeginBatch();
    store->SetString("b", "x");
    store->DeleteKey("a");
    store->EndBatch();
    // The inner batch has ended but the outer one is still open, and reads must already see its
    // writes.
    EXPECT_EQ(store->GetString("b"), "x");
    store->EndBatch();
    // The delete was made in the inner batch on a key set in the outer one, and must still hold
    // once both are closed.
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetString("b"), "x");
}

// Runs each test above once per store. Another store needs only one more StoreKind here, with a
// name made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreTest,
    testing::Values(StoreKind{"Memory",
                              [](const TempFolder&) { return std::make_unique<MemoryPreferenceStore>(); }},
                    StoreKind{"Sqlite",
                              [](const TempFolder& temp) {
                                  return std::make_unique<SqlitePreferenceStore>(temp / "prefs.sqlite3");
                              }}),
    [](const testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
