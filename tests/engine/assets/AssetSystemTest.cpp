/*
 * Runs the asset system against real pack files and catalogs in a temporary folder and checks what
 * can be located, loaded, shared and released. Each test fills up to three places: the packs
 * shipped with the program, the cache, and a source folder that plays the server. Start then
 * points the system at them. Requests return operation objects that complete over later frames,
 * because part of the work happens on other threads, so the tests run frames until an operation is
 * done or a callback has fired. Loaded pictures are checked through the sprite library, where they
 * show up under their entry names.
 */
#include "engine/assets/AssetSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/assets/PackFile.h"
#include "engine/assets/Sha256.h"
#include "engine/content/ContentError.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/render/SpriteLibrary.h"
#include "tests/support/EngineWorld.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Writes packs and catalogs into folders, as scripts/make-packs would.
struct PackFolder {
    fs::path folder;
    PackCatalog catalog;

    // Writes the pack file and records its size and hash from the same bytes, so that file and
    // catalog agree unless a test alters one of them. The entry exists only in memory until
    // WriteCatalog is called, and a second pack of the same name replaces the first. The last
    // argument marks a pack that must be on the device before its catalog is taken into use.
    void AddPack(const std::string& name, const std::vector<PackFile::Entry>& entries,
                 bool withCatalog = false) {
        std::string bytes = PackFile::Write(entries);
        fs::create_directories(folder);
        // The temporary stream closes at the end of the statement, so the whole file is written
        // before anything reads it.
        std::ofstream(folder / (name + ".pack"), std::ios::binary) << bytes;
        catalog.packs[name] = {name, name + ".pack", static_cast<std::int64_t>(bytes.size()),
                               Sha256::Of(bytes), withCatalog};
    }
    void AddAddress(const std::string& key, const std::string& pack,
                    std::vector<std::string> dependencies = {}) {
        catalog.addresses[key] = {key, pack, std::move(dependencies)};
    }
    // Writes out what has been added so far. Packs and addresses added afterwards need another
    // call, which replaces the file.
    void WriteCatalog(int version) {
        catalog.version = version;
        fs::create_directories(folder);
        std::ofstream(folder / "catalog.json") << catalog.ToText();
    }
};

std::string BadgePng() {
    return Files::ReadAll(fs::path(BLOOMVALE_SOURCE_DIR) /
                          "content/Story/story_common/Sprites/Story/Edit.png")
        .value_or("");
}

// Gives each test its own folders and a small shipped set: "common" with a badge picture, and
// "room1", which depends on it. The asset system itself is shared by the whole process, so its
// state has to be cleared after each test.
class AssetSystemTest : public EngineWorldTest {
protected:
    AssetSystemTest() {
        // Points the library at a folder that is never created, so a real picture can come from
        // nowhere but a pack.
        SpriteLibrary::SetRoot((temp / "no-content").string());
        embedded.folder = temp / "Packs";
        source.folder = temp / "server";
        // The picture and its sidecar share one name and are told apart by their type. The sidecar
        // sets 50 pixels per unit, which a later test reads back.
        embedded.AddPack("common",
                         {{"Story/Badge", "png", BadgePng()}, {"Story/Badge", "sidecar", R"({"ppu": 50})"}});
        embedded.AddPack("room1", {{"room1", "json", R"({"colour": "red"})"}});
        embedded.AddAddress("room1", "room1", {"common"});
        embedded.WriteCatalog(1);
    }
    // The destructor body runs before the members are destroyed, so the system lets go of its
    // files before the temporary folder goes away.
    ~AssetSystemTest() override { AssetSystem::Reset(); }

    // Reads the catalog as it is on disk, so WriteCatalog must come first. It may be called again
    // within a test to play a restart over the same cache.
    void Start(const std::string& from = "") {
        AssetSystemOptions options;
        options.embeddedFolder = embedded.folder;
        options.cacheFolder = temp / "data" / "packs";
        options.source = from;
        AssetSystem::Current().Start(options);
    }

    // Frames, with real time for the store's thread, until the operation is done.
    bool Finish(const AssetOperation& op) {
        // The limit makes an operation that never completes fail its test instead of hanging the
        // run; with 1 ms of sleep per round, the wait lasts at least 5 s.
        for (int i = 0; i < 5000 && !op.done; ++i) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return op.done;
    }

    TempFolder temp;
    PackFolder embedded;
    PackFolder source;
    AssetSystem& assets = AssetSystem::Current();
};

TEST_F(AssetSystemTest, EmbeddedPacksAreOnTheDeviceAndLoadsShareThemUntilTheLastRelease) {
    Start();
    std::shared_ptr<SizeOperation> size = assets.PendingSize("room1");
    // Both loads are requested before a frame has run, so they are under way together and have to
    // share the pack rather than read it twice.
    std::shared_ptr<LoadOperation> first = assets.Load("room1");
    std::shared_ptr<LoadOperation> second = assets.Load("room1");
    ASSERT_TRUE(Finish(*size) && Finish(*first) && Finish(*second));
    EXPECT_EQ(size->error, "");
    // The size counts what would still have to be fetched, which is nothing for a shipped pack.
    EXPECT_EQ(size->bytes, 0);
    ASSERT_EQ(first->error, "");
    EXPECT_EQ(first->progress, 1.0f);
    EXPECT_EQ(first->content->Main().Json().at("colour"), "red");
    EXPECT_EQ(first->content->Find("elsewhere"), nullptr);
    EXPECT_EQ(first->content->Packs(), second->content->Packs());  // one copy in memory

    SpritePtr badge = SpriteLibrary::Get("Story/Badge");
    EXPECT_FALSE(badge->IsPlaceholder());
    EXPECT_EQ(badge->Width(), 128);  // the shipped edit-button picture
    EXPECT_EQ(badge->PixelsPerUnit(), 50.0f);
    // The second load still holds the pack, so the library must go on returning the very same
    // sprite.
    first.reset();
    EXPECT_EQ(SpriteLibrary::Get("Story/Badge"), badge);
    second.reset();
    // The test's own pointer goes too, so that nothing here keeps the picture in use when the
    // library is asked again.
    badge.reset();
    EXPECT_TRUE(SpriteLibrary::Get("Story/Badge")->IsPlaceholder());  // released with the last load
}

TEST_F(AssetSystemTest, EveryPictureOfAnAddressIsDecodedAndABrokenSidecarFailsItsPack) {
    // More pictures than there are decoding threads, one of them no image:
    // a stand-in of its sidecar's size takes its place.
    std::vector<PackFile::Entry> gallery;
    for (int i = 0; i < 9; ++i)
        gallery.push_back({"Gallery/" + std::to_string(i), "png", BadgePng()});
    gallery.push_back({"Gallery/Torn", "png", "not a picture"});
    gallery.push_back({"Gallery/Torn", "sidecar", R"({"size": [40, 30]})"});
    embedded.AddPack("gallery", gallery);
    embedded.AddAddress("gallery", "gallery", {"common"});
    // A lone brace is not valid JSON. Unlike picture bytes that cannot be decoded, which cost one
    // picture, a bad sidecar fails the whole pack.
    embedded.AddPack("broken", {{"Broken/Badge", "png", BadgePng()}, {"Broken/Badge", "sidecar", "{"}});
    embedded.AddAddress("broken", "broken", {"common"});
    // The constructor wrote a catalog without these two packs, so it has to be written again
    // before Start.
    embedded.WriteCatalog(1);
    LogCapture log;
    Start();
    std::shared_ptr<LoadOperation> load = assets.Load("gallery");
    std::shared_ptr<LoadOperation> broken = assets.Load("broken");
    ASSERT_TRUE(Finish(*load) && Finish(*broken));

    ASSERT_EQ(load->error, "");
    ASSERT_EQ(load->content->Packs().size(), 2u);
    EXPECT_EQ(load->content->Packs()[0]->Name(), "common");  // dependencies first
    std::vector<std::string> names;
    // Pack 1 is the gallery itself, after its dependency. The names must come out in the order
    // they were packed, whichever picture finishes decoding first.
    for (const SpritePtr& sprite : load->content->Packs()[1]->Sprites()) {
        names.push_back(sprite->Name());
        SCOPED_TRACE(sprite->Name());
        EXPECT_EQ(sprite->IsPlaceholder(), sprite->Name() == "Gallery/Torn");
        EXPECT_EQ(sprite->Width(), sprite->IsPlaceholder() ? 40 : 128);
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Gallery/0", "Gallery/1", "Gallery/2", "Gallery/3", "Gallery/4",
                                        "Gallery/5", "Gallery/6", "Gallery/7", "Gallery/8", "Gallery/Torn"}));
    // Both were packed from the same picture, so an equal pixel shows that this one holds its real
    // image.
    EXPECT_EQ(SpriteLibrary::Get("Gallery/8")->ReadPixel(64, 64),
              SpriteLibrary::Get("Story/Badge")->ReadPixel(64, 64));

    EXPECT_EQ(broken->content, nullptr);
    EXPECT_NE(broken->error.find("pack 'broken' cannot be read"), std::string::npos) << broken->error;
    EXPECT_EQ(SpriteLibrary::Get("Broken/Badge")->IsPlaceholder(), true);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Gallery/Torn: downloaded bytes are not an image"));
}

TEST_F(AssetSystemTest, UnknownKeysHaveNoLocationAndNoSize) {
    Start();
    std::shared_ptr<LocateOperation> known = assets.Locate("room1");
    // An address that does not exist is an ordinary answer for Locate: zero locations and no
    // error. PendingSize and Load report an error for it instead.
    std::shared_ptr<LocateOperation> unknown = assets.Locate("../room1");
    std::shared_ptr<SizeOperation> size = assets.PendingSize("room9");
    std::shared_ptr<LoadOperation> load = assets.Load("room9");
    ASSERT_TRUE(Finish(*known) && Finish(*unknown) && Finish(*size) && Finish(*load));
    EXPECT_EQ(known->locations, 1);
    EXPECT_EQ(unknown->locations, 0);
    EXPECT_EQ(unknown->error, "");
    EXPECT_EQ(size->error, "no address 'room9' in the catalog");
    EXPECT_EQ(load->error, "no address 'room9' in the catalog");
}

TEST_F(AssetSystemTest, RequestsMadeBeforeTheCatalogIsInHandWaitForIt) {
    // Asked before Start, so there is no catalog yet. The same operation has to stay open and
    // complete later, without being asked again.
    std::shared_ptr<LocateOperation> early = assets.Locate("room1");
    RunFrames(3);
    EXPECT_FALSE(early->done);
    Start();
    ASSERT_TRUE(Finish(*early));
    EXPECT_EQ(early->locations, 1);
}

TEST_F(AssetSystemTest, AlteredCachedPackFailsItsLoadAndIsRemoved) {
    // room2 lives only in the cache, where an earlier download left it.
    PackFolder cache{temp / "data" / "packs", {}};
    cache.AddPack("room2", {{"room2", "json", "{}"}});
    // Copies the entry with the hash and size of the intact file. The pack itself is never written
    // to the embedded folder, so the cached file is the one that gets checked.
    embedded.catalog.packs["room2"] = cache.catalog.packs["room2"];
    embedded.AddAddress("room2", "room2");
    embedded.WriteCatalog(1);
    {
        // Opened for reading and writing so that the file is not truncated. Replacing the last
        // byte leaves the size as it was, so the hash alone gives the change away. The block
        // closes the stream before the system starts.
        std::fstream file(cache.folder / "room2.pack", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(-1, std::ios::end);
        file.put('!');
    }
    Start();
    std::shared_ptr<LoadOperation> load = assets.Load("room2");
    ASSERT_TRUE(Finish(*load));
    EXPECT_NE(load->error.find("pack 'room2'"), std::string::npos) << load->error;
    EXPECT_EQ(load->content, nullptr);
    // The file is deleted, so a later load cannot pick up the altered bytes.
    EXPECT_FALSE(fs::exists(cache.folder / "room2.pack"));
}

TEST_F(AssetSystemTest, SourceCatalogIsTakenIntoUseOnceItsMarkedPacksAreOnTheDevice) {
    // The copied catalog still lists "common" and "room1", though the source folder has no files
    // for them. That does not hold up the new catalog, because scenario2 is the pack marked to
    // come with it.
    source.catalog = embedded.catalog;
    source.AddPack("scenario2", {{"scenario2", "json", R"({"n": 2})"}}, true);
    source.AddAddress("scenario2", "scenario2");
    source.WriteCatalog(2);
    Start(source.folder.string());
    EXPECT_EQ(assets.Catalog(), nullptr);  // the cached catalog is read off the main thread

    bool adopted = false;
    bool read = false;
    // A false "adopted" alone could mean refused or not yet answered, so a second flag ends the
    // wait.
    assets.WhenSourceRead([&](bool taken) { adopted = taken, read = true; });
    for (int i = 0; i < 5000 && !read; ++i) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(adopted);
    EXPECT_EQ(assets.Catalog()->version, 2);
    EXPECT_TRUE(fs::exists(temp / "data/packs/scenario2.pack"));

    // The next start without the source keeps the adopted catalog, read from the cache.
    Start((temp / "gone").string());
    std::shared_ptr<LoadOperation> load = assets.Load("scenario2");
    ASSERT_TRUE(Finish(*load));
    ASSERT_EQ(load->error, "");
    EXPECT_EQ(load->content->Main().Json().at("n"), 2);
}

TEST_F(AssetSystemTest, SourceCatalogWhoseMarkedPackCannotBeFetchedIsNotTakenIntoUse) {
    source.catalog = embedded.catalog;
    source.AddPack("scenario2", {{"scenario2", "json", "{}"}}, true);
    source.AddAddress("scenario2", "scenario2");
    source.WriteCatalog(2);
    // Removed after the catalog was written, so the source still lists a pack that it cannot
    // deliver.
    fs::remove(source.folder / "scenario2.pack");
    Start(source.folder.string());
    // Empty means no answer yet, and false means that the catalog was refused.
    std::optional<bool> adopted;
    assets.WhenSourceRead([&](bool taken) { adopted = taken; });
    for (int i = 0; i < 5000 && !adopted; ++i) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(adopted.has_value());
    EXPECT_FALSE(*adopted);
    EXPECT_EQ(assets.Catalog()->version, 1);
    // The refused catalog must not reach the cache either, or the next start could pick it up.
    EXPECT_FALSE(fs::exists(temp / "data/packs/catalog.json"));
}

TEST_F(AssetSystemTest, BrokenEmbeddedCatalogIsAContentError) {
    // Replaces the catalog written by the constructor. The embedded catalog is read within Start
    // itself, so the error is thrown to the caller and not reported through an operation.
    std::ofstream(embedded.folder / "catalog.json")
        << R"({"version": 1, "packs": {"a b": {}}, "addresses": {}})";
    EXPECT_THROW(Start(), ContentError);
}

}  // namespace
}  // namespace engine
