/*
 * Checks how the data folder is chosen: under the XDG folder if that is absolute, else under the
 * home folder, else a relative name, unless an override is set.
 */
#include "engine/files/DataFolder.h"

#include <gtest/gtest.h>

#include "engine/files/TempFolder.h"

namespace engine {
namespace {

TEST(DataFolderTest, DefaultFollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* folder;
    } cases[] = {
        {"/data", "/home/ann", "/data/bloomvale"},
        {"", "/home/ann", "/home/ann/.local/share/bloomvale"},
        {"relative/data", "/home/ann", "/home/ann/.local/share/bloomvale"},  // XDG allows absolute only
        {"", "", "bloomvale-data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdg) + " | " + c.home);
        EXPECT_EQ(DataFolder::DefaultFor(c.xdg, c.home), std::filesystem::path(c.folder));
    }
}

TEST(DataFolderTest, OverrideIsUsedAndCreated) {
    TempFolder temp;
    DataFolder::SetOverride(temp / "nested" / "data");
    std::filesystem::path folder = DataFolder::Path();
    // Cleared once the path is read, because the override is static and would carry over into
    // later tests.
    DataFolder::SetOverride({});
    EXPECT_EQ(folder, temp / "nested" / "data");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
}  // namespace engine
