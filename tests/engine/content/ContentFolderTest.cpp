/*
 * Checks how JSON assets are found by name, read into structs and reported when something is
 * wrong. Tests that need files write them into a temporary folder owned by the fixture, open them
 * through a ContentFolder and convert them with Read or ReadField. Failures arrive as
 * ContentError, which carries the asset and the field apart from the message. One test changes the
 * process-wide default root and has to restore it.
 */
#include "engine/content/ContentFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <vector>

namespace contenttest {

struct Table {
    float glowSeconds = 1.5f;
    std::vector<int> costs;
};
// Keys absent from the JSON keep the struct's own initial values. The macro has to stand in the
// struct's namespace, because the JSON library finds the generated functions by argument-dependent
// lookup.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Table, glowSeconds, costs)

}  // namespace contenttest

namespace engine {
namespace {

using contenttest::Table;

// A content folder in a fresh temporary directory, removed afterwards.
class ContentFolderTest : public testing::Test {
protected:
    // The process id and test name keep test processes running side by side out of each other's
    // folder.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("bloomvale-content-" + std::to_string(::getpid()) + "-" +
                                  testing::UnitTest::GetInstance()->current_test_info()->name());
    // Declared after root because members are initialised in order of declaration, and this one
    // uses root.
    ContentFolder folder{root};

    // An output stream does not create directories, so the subfolder must exist before Put writes
    // into it.
    void SetUp() override { std::filesystem::create_directories(root / "Lantern"); }
    void TearDown() override { std::filesystem::remove_all(root); }

    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test reads it.
    void Put(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }
};

TEST_F(ContentFolderTest, OpensAndReadsAFileByName) {
    Put("Lantern/LanternTable.json", R"({"costs":[10,25]})");
    ContentFile file = folder.Open("Lantern/LanternTable");
    EXPECT_EQ(file.Name(), "Lantern/LanternTable");
    EXPECT_EQ(file.Path(), root / "Lantern/LanternTable.json");
    Table table = file.Read<Table>();
    EXPECT_FLOAT_EQ(table.glowSeconds, 1.5f);  // absent: the default
    EXPECT_EQ(table.costs, (std::vector<int>{10, 25}));
    // The extension is optional when opening, and the reported name leaves it out either way.
    EXPECT_EQ(folder.Open("Lantern/LanternTable.json").Name(), "Lantern/LanternTable");
    EXPECT_TRUE(folder.Exists("Lantern/LanternTable"));
    EXPECT_EQ(folder.List("Lantern"), (std::vector<std::string>{"Lantern/LanternTable"}));
}

TEST_F(ContentFolderTest, ErrorsNameTheAssetAndTheField) {
    Put("Lantern/Bad.json", R"({"costs":[10,)");
    Put("Lantern/Typed.json", R"({"costs":"many"})");
    // The start is only a prefix, since the parser's own wording may follow it.
    struct Case {
        const char* asset;
        const char* field;
        const char* start;
    } cases[] = {
        {"Lantern/Missing", "", "Lantern/Missing: is missing"},
        {"Lantern/Bad", "", "Lantern/Bad: is not valid JSON"},
        {"Lantern/Typed", "costs", "Lantern/Typed: field 'costs' type must be array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asset);
        try {
            folder.Open(c.asset).Read<Table>();
            // Unlike FAIL, this does not return from the test, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.Asset(), c.asset);
            EXPECT_EQ(error.Field(), c.field);
            EXPECT_TRUE(std::string_view(error.what()).starts_with(c.start)) << error.what();
        }
    }
    ContentError own("Lantern/LanternTable", "glowSeconds", "must be above 0");
    EXPECT_STREQ(own.what(), "Lantern/LanternTable: field 'glowSeconds' must be above 0");
}

TEST_F(ContentFolderTest, ReadFieldNamesAMissingOrNestedField) {
    ContentFile file = ContentFile::FromText("Story/Pack", R"({"table":{"costs":[1,"x"]}})");
    // Only ContentError is turned into text. Another exception type escapes and fails the test.
    auto messageOf = [](auto read) -> std::string {
        try {
            read();
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    };
    // The bad element is the second in the array, yet the message stops at the array: the outer
    // key "table" is joined with "costs", without an index.
    EXPECT_EQ(messageOf([&] { file.ReadField<Table>("table"); }),
              "Story/Pack: field 'table.costs' must be a number, but is string");
    EXPECT_EQ(messageOf([&] { file.ReadField<int>("chapters"); }), "Story/Pack: field 'chapters' is missing");
    // An rfind limited to position 0 returns 0 only when the text starts with the prefix. FromText
    // itself throws here, before a field is asked for.
    EXPECT_EQ(messageOf([] {
                  ContentFile::FromText("Story/Broken", "{");
              }).rfind("Story/Broken: is not valid JSON", 0),
              0u);
}

TEST_F(ContentFolderTest, DefaultRootIsSettable) {
    // The root is saved because TearDown deletes this test's folder, which would leave later users
    // of the default root pointing at nothing.
    std::filesystem::path before = ContentFolder::DefaultRoot();
    ContentFolder::SetRoot(root);
    Put("Lantern/LanternTable.json", "{}");
    EXPECT_TRUE(ContentFolder::Default().Exists("Lantern/LanternTable"));
    ContentFolder::SetRoot(before);
}

}  // namespace
}  // namespace engine
