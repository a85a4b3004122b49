/*
 * Runs the credential store against a real file in a temporary folder. Values go in through one
 * store and are read back through it or through a second store on the same path, while the file's
 * permission bits are checked beside them. A file that does not parse counts as holding nothing,
 * and the next write makes it usable again.
 */
#include "engine/services/CredentialStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"

namespace engine {
namespace {

// Masks off the file type that st_mode also carries, so 0100600 gives 0600. The struct starts
// zeroed: a failed stat yields 0 and the comparison fails.
mode_t ModeOf(const std::filesystem::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_mode & 0777;
}

TEST(CredentialStoreTest, KeepsValuesInAnOwnerOnlyFileAndLogsNoneOfThem) {
    TempFolder folder;
    LogCapture log;
    CredentialStore store(folder / "credentials.json");
    EXPECT_FALSE(store.Get("secret").has_value());
    ASSERT_TRUE(store.Set("secret", "s3cr3t-value"));
    EXPECT_EQ(ModeOf(store.File()), 0600u);
    // A second store has nothing in memory, so this value must come from disk.
    EXPECT_EQ(CredentialStore(folder / "credentials.json").Get("secret"), "s3cr3t-value");

    ::chmod(store.File().c_str(), 0644);  // widened by someone else: narrowed again on the next read
    EXPECT_EQ(store.Get("secret"), "s3cr3t-value");
    EXPECT_EQ(ModeOf(store.File()), 0600u);

    ASSERT_TRUE(store.Remove("secret"));
    EXPECT_FALSE(store.Get("secret").has_value());
    // The key is spelt "secret", so a log line may name it without matching "s3cr3t".
    for (const LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.text.find("s3cr3t"), std::string::npos);
}

TEST(CredentialStoreTest, ADamagedFileReadsAsEmptyAndIsReplacedOnTheNextWrite) {
    TempFolder folder;
    LogCapture log;
    ASSERT_TRUE(Files::WriteAtomically(folder / "credentials.json", "{not json"));
    CredentialStore store(folder / "credentials.json");
    EXPECT_FALSE(store.Get("a").has_value());
    ASSERT_TRUE(store.Set("a", "1"));
    EXPECT_EQ(store.Get("a"), "1");
    EXPECT_EQ(ModeOf(store.File()), 0600u);
}

}  // namespace
}  // namespace engine
