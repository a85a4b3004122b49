/*
 * Parses catalog texts and checks both what a good one yields and how a bad one is refused. Two
 * small helpers paste JSON fragments together without checking them, so each test can spoil a
 * single part and leave the rest well-formed. Refusals are judged by the asset and field named in
 * the ContentError, not by the wording of its message.
 */
#include "engine/assets/PackCatalog.h"

#include <gtest/gtest.h>

#include "engine/content/ContentError.h"

namespace engine {
namespace {

// A SHA-256 hash written in hex has 64 digits, and the parser accepts lower-case ones.
const std::string kHash(64, 'a');

std::string Catalog(const std::string& packs, const std::string& addresses) {
    return R"({"version": 2, "packs": {)" + packs + R"(}, "addresses": {)" + addresses + "}}";
}

// Size is passed as text so that a case can hand in a fraction or a quoted number. Without a file
// name the pack gets its own name plus ".pack".
std::string Pack(const std::string& name, const std::string& file = "", const std::string& size = "10",
                 const std::string& hash = kHash) {
    return "\"" + name + R"(": {"file": ")" + (file.empty() ? name + ".pack" : file) + R"(", "size": )" +
           size + R"(, "sha256": ")" + hash + "\"}";
}

TEST(PackCatalogTest, ReadsPacksAndAddressesAndListsDependenciesFirst) {
    PackCatalog catalog = PackCatalog::Parse(
        "catalog",
        Catalog(Pack("common") + "," + Pack("room1") + R"(, "extra": {"file": "extra.pack", "size": 0,
                                 "sha256": ")" +
                    kHash + R"(", "withCatalog": true})",
                R"("room1": {"pack": "room1", "dependencies": ["common", "room1", "common"]})"));
    EXPECT_EQ(catalog.version, 2);
    EXPECT_TRUE(catalog.packs.at("extra").withCatalog);
    EXPECT_FALSE(catalog.packs.at("room1").withCatalog);
    // The address lists common, room1 and common again. The repeat and the address's own pack are
    // folded away, which leaves two packs with the dependency in front.
    std::vector<const PackEntry*> packs = catalog.PacksFor("room1");
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0]->name, "common");
    EXPECT_EQ(packs[1]->name, "room1");
    // An unknown address gives an empty list, not an exception.
    EXPECT_TRUE(catalog.PacksFor("room2").empty());

    PackCatalog again = PackCatalog::Parse("again", catalog.ToText());
    // Comparing the two texts covers every field that is written out, along with the order of the
    // entries.
    EXPECT_EQ(again.ToText(), catalog.ToText());
}

TEST(PackCatalogTest, RefusesMalformedEntriesNamingTheCatalogAndTheEntry) {
    struct Case {
        const char* what;
        std::string text;
        // The section, a dot and the key exactly as written: "addresses." and "../room1" give
        // "addresses.../room1". Where two packs share a file, the second one is named.
        std::string entry;
    } cases[] = {
        {"key with a slash", Catalog(Pack("room1"), R"("../room1": {"pack": "room1"})"),
         "addresses.../room1"},
        {"pack name with a dot", Catalog(Pack("room.1", "room1.pack"), ""), "packs.room.1"},
        {"file leaving the folder", Catalog(Pack("room1", "../room1.pack"), ""), "packs.room1"},
        {"file without .pack", Catalog(Pack("room1", "room1.zip"), ""), "packs.room1"},
        {"bare .pack", Catalog(Pack("room1", ".pack"), ""), "packs.room1"},
        {"negative size", Catalog(Pack("room1", "", "-1"), ""), "packs.room1"},
        {"fractional size", Catalog(Pack("room1", "", "1.5"), ""), "packs.room1"},
        {"size as text", Catalog(Pack("room1", "", "\"10\""), ""), "packs.room1"},
        {"short hash", Catalog(Pack("room1", "", "10", "abc"), ""), "packs.room1"},
        {"upper-case hash", Catalog(Pack("room1", "", "10", std::string(64, 'A')), ""), "packs.room1"},
        {"unknown pack", Catalog(Pack("room1"), R"("room2": {"pack": "room2"})"), "addresses.room2"},
        {"unknown dependency", Catalog(Pack("room1"), R"("room1": {"pack": "room1", "dependencies": ["x"]})"),
         "addresses.room1"},
        {"shared file", Catalog(Pack("a", "a.pack") + "," + Pack("b", "a.pack"), ""), "packs.b"},
        {"no version", R"({"packs": {}, "addresses": {}})", "version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            // Reaching the line after this call means that the bad text was accepted. Another type
            // of exception is not caught here and fails the test as well.
            PackCatalog::Parse("Packs/catalog.json", c.text);
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.Asset(), "Packs/catalog.json");
            EXPECT_EQ(error.Field(), c.entry);
        }
    }
}

}  // namespace
}  // namespace engine
