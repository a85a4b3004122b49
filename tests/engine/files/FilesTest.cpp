/*
 * Checks that whole files are written and read back unchanged, and that failures are reported
 * through the return value and the log.
 */
#include "engine/files/Files.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/files/TempFolder.h"

namespace engine {
namespace {

int CountFiles(const std::filesystem::path& folder) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++count;
    return count;
}

TEST(FilesTest, WriteAtomicallyReplacesContentAndLeavesNoTempFile) {
    TempFolder temp;
    std::filesystem::path file = temp / "save.json";
    ASSERT_TRUE(Files::WriteAtomically(file, "a much longer first version"));
    // Shorter than the first version, so any leftover tail of the old content would show.
    ASSERT_TRUE(Files::WriteAtomically(file, "short"));

    EXPECT_EQ(Files::ReadAll(file), "short");
    EXPECT_EQ(CountFiles(temp.Path()), 1);
}

TEST(FilesTest, BytesSurviveWhole) {
    TempFolder temp;
    // The length is given because the constructor would otherwise stop at the nul: 3 + 1 + 6 + 2 =
    // 12 bytes.
    std::string bytes("nul\0inside\xff\n", 12);
    ASSERT_TRUE(Files::WriteAtomically(temp / "blob", bytes));
    EXPECT_EQ(Files::ReadAll(temp / "blob"), bytes);
    ASSERT_TRUE(Files::WriteAtomically(temp / "empty", ""));
    EXPECT_EQ(Files::ReadAll(temp / "empty"), "");
}

TEST(FilesTest, WriteIntoMissingFolderFailsAndLogs) {
    TempFolder temp;
    LogCapture log;
    EXPECT_FALSE(Files::WriteAtomically(temp / "missing" / "save.json", "x"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "save.json"));
    EXPECT_EQ(CountFiles(temp.Path()), 0);
}

TEST(FilesTest, ReadOfMissingFileOrFolderIsEmpty) {
    TempFolder temp;
    EXPECT_EQ(Files::ReadAll(temp / "absent"), std::nullopt);
    // Capturing starts after the read of the absent file, so the one error counted belongs to the
    // folder.
    LogCapture log;
    EXPECT_EQ(Files::ReadAll(temp.Path()), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
