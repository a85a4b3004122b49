/*
 * Runs the SQLite-backed preference store on real files in a temporary folder. The first tests
 * open two stores on one file to see when a write becomes visible to others; the later ones hand
 * the constructor a damaged, foreign, empty, read-only or unopenable path and check which fallback
 * it takes. The outcome is read from the store's state calls, the captured log and the files left
 * in the folder. A log capture has to exist before the store is built, because opening errors are
 * logged by the constructor.
 */
#include "engine/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "tests/support/ReadOnlyFolder.h"

namespace engine {
namespace {

class SqlitePreferenceStoreTest : public testing::Test {
protected:
    TempFolder temp;
    // Must stay declared below the folder: members are initialised in declaration order and this
    // path is built from it.
    std::filesystem::path file = temp / "prefs.sqlite3";

    std::vector<std::filesystem::path> FilesInFolder() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(temp.Path()))
            found.push_back(entry.path());
        // Directory iteration has no fixed order, so the list is sorted to let two listings be
        // compared with ==.
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(SqlitePreferenceStoreTest, SecondStoreReadsWhatTheFirstWroteWithoutSave) {
    SqlitePreferenceStore first(file);
    first.SetInt("coins", 120);
    first.SetFloat("volume", 0.75f);
    first.SetString("CurrencyDataManager", "{\"coins\":120}");
    // Deleting and setting the same key again checks that the last write wins: 121, neither 120
    // nor a missing key.
    first.DeleteKey("coins");
    first.SetInt("coins", 121);

    SqlitePreferenceStore second(file);  // the first is still open, as after a crash
    EXPECT_TRUE(second.IsOnDisk());
    EXPECT_EQ(second.GetInt("coins"), 121);
    EXPECT_EQ(second.GetFloat("volume"), 0.75f);
    EXPECT_EQ(second.GetString("CurrencyDataManager"), "{\"coins\":120}");

    // The second store has already read this key, so it must notice a deletion made after it was
    // opened.
    first.DeleteAll();
    EXPECT_FALSE(second.HasKey("volume"));
}

TEST_F(SqlitePreferenceStoreTest, BatchIsSeenByOthersWhenTheOutermostEnds) {
    SqlitePreferenceStore writer(file);
    SqlitePreferenceStore reader(file);
    writer.BeginBatch();
    writer.SetString("a", "1");
    writer.BeginBatch();
    writer.SetString("b", "2");
    // Ends the inner batch only; the depth is still 1, so nothing may reach the reader yet.
    writer.EndBatch();
    EXPECT_FALSE(reader.HasKey("a"));
    writer.EndBatch();
    EXPECT_EQ(reader.GetString("a"), "1");
    EXPECT_EQ(reader.GetString("b"), "2");
}

TEST_F(SqlitePreferenceStoreTest, UsesWriteAheadJournal) {
    { SqlitePreferenceStore store(file); }
    // The store is closed by now, so this separate connection reports the mode kept in the file
    // itself; write-ahead mode persists there, unlike the other journal modes.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* mode = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
    // The text belongs to the statement and must be compared before the finalize below frees it.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
    sqlite3_finalize(mode);
    sqlite3_close(db);
}

// A real store file of several pages whose second page (the table's root) is overwritten.
std::string StoreWithBrokenPage() {
    TempFolder folder;
    {
        SqlitePreferenceStore store(folder / "prefs.sqlite3");
        // 50 values of 500 bytes make at least 25,000 bytes, which cannot fit in the three
        // 4096-byte pages checked for below.
        for (int i = 0; i < 50; ++i)
            store.SetString("key" + std::to_string(i), std::string(500, 'v'));
    }
    // Read after the inner scope has closed the store: closing the last connection moves the
    // write-ahead log into the main file, so these bytes hold the rows.
    std::string bytes = Files::ReadAll(folder / "prefs.sqlite3").value();
    EXPECT_GT(bytes.size(), 3u * 4096u);
    // Bytes 4096 to 8191 are page two. Page one keeps its valid header, so the damage shows only
    // when the table is read.
    std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\x5a');
    return bytes;
}

TEST_F(SqlitePreferenceStoreTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // The explicit length 16 keeps the zero byte that ends SQLite's file header string; a plain C
    // string would stop before it. 16 + 4080 fills one 4096-byte page.
    std::string sqliteHeaderThenGarbage = std::string("SQLite format 3\0", 16) + std::string(4080, '\x5a');
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"garbage", "this is not a database, only some bytes\n"},
        {"header then garbage", sqliteHeaderThenGarbage},
        {"broken page", StoreWithBrokenPage()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        std::filesystem::path path = folder / "prefs.sqlite3";
        ASSERT_TRUE(Files::WriteAtomically(path, c.bytes));
        LogCapture log;

        SqlitePreferenceStore store(path);

        EXPECT_TRUE(log.Contains(LogLevel::Error, path.string()));
        EXPECT_TRUE(store.IsOnDisk());
        ASSERT_FALSE(store.DamagedCopy().empty());
        // Only the start of the name is checked, as the part after the dash varies.
        EXPECT_NE(store.DamagedCopy().filename().string().find("prefs.sqlite3.damaged-"), std::string::npos);
        EXPECT_EQ(Files::ReadAll(store.DamagedCopy()), c.bytes);
        EXPECT_TRUE(store.Entries().empty());

        store.SetInt("k", 5);
        // A second store on the same path reads the value back, so the replacement is a working
        // file and not just memory.
        EXPECT_EQ(SqlitePreferenceStore(path).GetInt("k"), 5);
        EXPECT_EQ(Files::ReadAll(store.DamagedCopy()), c.bytes);
    }
}

TEST_F(SqlitePreferenceStoreTest, SecondDamagedFileNeverOverwritesTheFirstCopy) {
    // Both opens usually fall in the same second, so both want the same aside name.
    ASSERT_TRUE(Files::WriteAtomically(file, "first damaged file"));
    // The temporary store is destroyed at the end of this statement, so the file is closed before
    // the next write replaces it.
    std::filesystem::path firstCopy = SqlitePreferenceStore(file).DamagedCopy();
    ASSERT_TRUE(Files::WriteAtomically(file, "second damaged file"));
    std::filesystem::path secondCopy = SqlitePreferenceStore(file).DamagedCopy();

    EXPECT_NE(firstCopy, secondCopy);
    EXPECT_EQ(Files::ReadAll(firstCopy), "first damaged file");
    EXPECT_EQ(Files::ReadAll(secondCopy), "second damaged file");
}

TEST_F(SqlitePreferenceStoreTest, DatabaseWithAForeignPrefsTableCountsAsDamaged) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // A sound SQLite file this time: only the table's columns are wrong, so a check of the file
    // format alone would accept it.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (name TEXT); INSERT INTO prefs VALUES ('x')", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    LogCapture log;

    SqlitePreferenceStore store(file);

    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(store.DamagedCopy().empty());
    EXPECT_TRUE(std::filesystem::exists(store.DamagedCopy()));
    store.SetString("k", "v");
    EXPECT_EQ(store.GetString("k"), "v");
}

TEST_F(SqlitePreferenceStoreTest, EmptyFileIsANewStoreNotDamage) {
    // SQLite itself takes a zero-byte file for a new, empty database.
    ASSERT_TRUE(Files::WriteAtomically(file, ""));
    LogCapture log;
    SqlitePreferenceStore store(file);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(store.DamagedCopy().empty());
    EXPECT_TRUE(store.IsOnDisk());
}

TEST_F(SqlitePreferenceStoreTest, AReadOnlyFolderOpensTheSavedValuesInMemoryAndLeavesTheFileAlone) {
    {
        SqlitePreferenceStore first(file);
        first.SetInt("XP Level", 5);
        first.SetString("CurrencyDataManager", "{\"coins\":120}");
    }
    // Listed after the first store has closed and before the folder is locked, as the baseline for
    // the comparison at the end.
    auto before = FilesInFolder();
    testing_support::ReadOnlyFolder readOnly(temp.Path());
    // If the folder still takes writes, the store opens normally and the checks below would fail
    // without cause.
    if (!readOnly.Holds()) GTEST_SKIP() << "no way to make a folder read-only here";
    LogCapture log;
    {
        SqlitePreferenceStore store(file);
        EXPECT_FALSE(store.CanSave());
        EXPECT_TRUE(store.IsReadOnlyCopy());
        EXPECT_EQ(store.File(), file);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot write " + file.string()));
        EXPECT_EQ(store.GetInt("XP Level"), 5);
        EXPECT_EQ(store.GetString("CurrencyDataManager"), "{\"coins\":120}");
        store.SetInt("XP Level", 6);  // played on in memory
        EXPECT_EQ(store.GetInt("XP Level"), 6);
    }
    // The folder must be writable again before the last store opens, or that one would become a
    // read-only copy too.
    readOnly.Release();
    EXPECT_EQ(FilesInFolder(), before);
    SqlitePreferenceStore later(file);
    EXPECT_TRUE(later.CanSave());
    // 5 and not 6: the change made in memory went away with the read-only store.
    EXPECT_EQ(later.GetInt("XP Level"), 5);
}

TEST_F(SqlitePreferenceStoreTest, AWriteThatFailsOnDiskMeansTheStoreCannotSave) {
    SqlitePreferenceStore store(file);
    store.SetString("small", "x");
    ASSERT_TRUE(store.CanSave());
    // A full disk, for this process: no file may grow past 1 KiB while the limit holds.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit tight = before;
    // Only the soft limit is lowered; a process may raise it again up to the untouched hard limit
    // without privileges.
    tight.rlim_cur = 1024;
    // Going over the limit raises SIGXFSZ, which kills the process by default. Ignored, it lets
    // the write fail with an error the store can handle.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    LogCapture log;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    store.SetString("large", std::string(64 * 1024, 'y'));
    // Restored before any check runs, because the limit covers every file this process writes,
    // including a test report.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot write \"large\""));
    EXPECT_FALSE(store.CanSave());
    // The two answers differ on purpose: the file is still open on disk, but a write to it has
    // failed.
    EXPECT_TRUE(store.IsOnDisk());
}

TEST_F(SqlitePreferenceStoreTest, UnopenablePathIsLeftAloneAndValuesStayInMemory) {
    // The first path has no parent folder, the second is itself a folder, so neither can be opened
    // as a database file.
    std::filesystem::path paths[] = {temp / "missing-folder" / "prefs.sqlite3", temp.Path()};
    for (const std::filesystem::path& path : paths) {
        SCOPED_TRACE(path);
        LogCapture log;
        SqlitePreferenceStore store(path);
        EXPECT_TRUE(log.Contains(LogLevel::Error, path.string()));
        EXPECT_FALSE(store.IsOnDisk());
        EXPECT_TRUE(store.DamagedCopy().empty());
        store.SetInt("k", 5);
        EXPECT_EQ(store.GetInt("k"), 5);
    }
    // Neither attempt may leave anything behind, not even the missing parent folder.
    EXPECT_TRUE(FilesInFolder().empty());
}

}  // namespace
}  // namespace engine
