/*
 * Runs the asset layer end to end: packs are built in memory, described by a catalog, served over
 * loopback HTTP and then sized, downloaded and loaded through the game's manager, downloader and
 * loader. Each request returns a handle that becomes done only while frames run, so the fixture's
 * helpers pump frames until it finishes and the tests then read its fields. The tests share the
 * server's request log and the files under the temporary data folder, which show whether a pack
 * was fetched, resumed, kept or thrown away. The fixture changes process-wide settings and puts
 * them back when it is destroyed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/PackFile.h"
#include "engine/assets/Sha256.h"
#include "engine/content/ContentFolder.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/files/DataFolder.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/net/Http.h"
#include "game/MainGame/AssetManagement/AssetManagerAddressed.h"
#include "game/MainGame/AssetManagement/DownloaderAddressed.h"
#include "game/MainGame/AssetManagement/LoaderAddressed.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/LocalPackServer.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The asset type the tests load. It needs a registered reader, which takes the colour from the
// pack's main document.
struct Paint {
    std::string colour;
};

// A pack of one document, padded so that its transfer takes several reads.
std::string PackOf(const std::string& name, const std::string& colour, size_t padding = 200000) {
    // The main document comes first and carries the pack's own name. The padding is what leaves
    // room7 something to resume after a test cuts its transfer at 90000 bytes.
    return engine::PackFile::Write({{name, "json", R"({"colour": ")" + colour + "\"}"},
                                    {name + "_padding", "json", "\"" + std::string(padding, 'x') + "\""}});
}

/// The layer's three components against a loopback pack server. The embedded
/// folder ships "room1" alone; "room7" and its dependency "common7" are on the
/// server only, which also serves the same catalog.
class AssetLayerTest : public EngineWorldTest {
protected:
    AssetLayerTest() {
        // Ten letters of padding are enough here, because room1 is read from the embedded folder
        // and never travels.
        packs["room1"] = PackOf("room1", "white", 10);
        packs["common7"] = PackOf("common7", "grey");
        packs["room7"] = PackOf("room7", "green");
        engine::PackCatalog catalog;
        catalog.version = 1;
        // Size and hash are taken from the very bytes handed to the server, so a test that later
        // serves altered bytes under the same name no longer matches the catalog.
        for (const auto& [name, bytes] : packs) {
            catalog.packs[name] = {name, name + ".pack", static_cast<std::int64_t>(bytes.size()),
                                   engine::Sha256::Of(bytes), false};
            server.Put(name + ".pack", bytes);
        }
        catalog.addresses["room1"] = {"room1", "room1", {}};
        catalog.addresses["room7"] = {"room7", "room7", {"common7"}};
        fs::create_directories(temp / "content/Packs");
        std::ofstream(temp / "content/Packs/catalog.json") << catalog.ToText();
        std::ofstream(temp / "content/Packs/room1.pack", std::ios::binary) << packs["room1"];
        server.Put("catalog.json", catalog.ToText());

        // Folders, server address and reader are all set before the manager joins the scene, since
        // the catalog is read once at start and from these places.
        engine::ContentFolder::SetRoot(temp / "content");
        engine::DataFolder::SetOverride(temp / "data");
        GameSettings settings;
        settings.contentServer = server.Base();
        GameSettings::Use(settings);
        AssetReaders::Register<Paint>([](const engine::AssetContent& content) {
            return Paint{content.Main().ReadField<std::string>("colour")};
        });
        AssetManagerAddressed::AddTo(engine_.scene());
        // The server's catalog is read once at start; let that pass before the tests ask.
        bool read = false;
        engine::AssetSystem::Current().WhenSourceRead([&](bool) { read = true; });
        // The wait is bounded at 5000 turns of at least a millisecond each, so a server that never
        // answers cannot hang the run.
        for (int i = 0; i < 5000 && !read; ++i) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // This body runs before the members are destroyed, so the server and the temporary folder
    // still exist while the asset system and the HTTP client are being reset.
    ~AssetLayerTest() override {
        AssetReaders::Remove(typeid(Paint));
        engine::AssetSystem::Reset();
        engine::Http::Use(nullptr);
        GameSettings::Use({});
        engine::DataFolder::SetOverride({});
        engine::ContentFolder::SetRoot("content");
    }

    // Frames, polled as the game polls, with real time for the server and the store.
    template <class Handle>
    bool Await(const Handle& handle, std::vector<float>* progress = nullptr) {
        // Gives up after 10000 frames and returns whether the handle finished, leaving the caller
        // to choose between an EXPECT and an ASSERT.
        for (int i = 0; i < 10000 && !handle->IsDone; ++i) {
            RunFrames(1);
            // The compile-time test lets handles without a progress member use the same helper.
            // Sampling after the frame means the value of the finishing frame is recorded too.
            if constexpr (requires { handle->progress; })
                if (progress != nullptr) progress->push_back(handle->progress);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return handle->IsDone;
    }
    // Returns the bytes still to fetch for a key, dependencies included. The empty exception is
    // checked as well, because a failed query also reports 0.
    std::int64_t Pending(const std::string& key) {
        auto handle = AssetManagerAddressed::Instance()->IsAssetDownloaded(AssetAddress(key));
        EXPECT_TRUE(Await(handle));
        EXPECT_EQ(handle->operationException, "");
        return handle->pendingDownloadSize;
    }
    // Waits for the end but does not judge the outcome, since several tests expect the download to
    // fail.
    std::shared_ptr<DownloadOperationHandle> Download(const std::string& key) {
        auto handle = DownloaderAddressed::Instance()->DownloadAsset(AssetAddress(key));
        EXPECT_TRUE(Await(handle));
        return handle;
    }
    std::shared_ptr<LoadOperationHandle<Paint>> Load(const std::string& key) {
        auto handle = LoaderAddressed::Instance()->LoadAsset<Paint>(AssetAddress(key));
        EXPECT_TRUE(Await(handle));
        return handle;
    }
    // Only for names the constructor put in the map: any other name would be inserted as an empty
    // pack and give 0.
    std::int64_t Size(const std::string& name) { return static_cast<std::int64_t>(packs[name].size()); }

    engine::TempFolder temp;
    testing_support::LocalPackServer server;
    // The bytes as the catalog describes them. Tests that need damaged data alter a copy, so sizes
    // and comparisons against this map stay valid.
    std::map<std::string, std::string> packs;
};

TEST_F(AssetLayerTest, AddressWithADependencyDownloadsAndLoads) {
    EXPECT_EQ(Pending("room7"), Size("room7") + Size("common7"));
    std::vector<float> progress;
    auto download = DownloaderAddressed::Instance()->DownloadAsset(AssetAddress("room7"));
    ASSERT_TRUE(Await(download, &progress));
    EXPECT_EQ(download->exception, "");
    EXPECT_TRUE(download->downloadStatus);
    EXPECT_EQ(download->totalBytes, Size("room7") + Size("common7"));
    EXPECT_EQ(download->progress, 1.0f);
    // Progress covers both packs as one transfer, so it must not fall back when common7 ends and
    // room7 begins.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // Dependencies come first.
    std::vector<testing_support::LocalPackServer::Request> asked = server.Requests();
    auto common =
        std::find_if(asked.begin(), asked.end(), [](auto& r) { return r.path == "/packs/common7.pack"; });
    auto room =
        std::find_if(asked.begin(), asked.end(), [](auto& r) { return r.path == "/packs/room7.pack"; });
    // Requests are logged in order, so comparing the iterators compares times. If common7 was
    // never asked for, its iterator is the end and the check fails.
    EXPECT_LT(common, room);

    EXPECT_EQ(Pending("room7"), 0);
    auto load = Load("room7");
    ASSERT_EQ(load->exception, "");
    ASSERT_NE(load->data(), nullptr);
    EXPECT_EQ(load->data()->colour, "green");
    // Unloading empties the handle itself, so a caller that keeps the handle gets null instead of
    // the old asset.
    LoaderAddressed::Instance()->Unload(*load);
    EXPECT_EQ(load->data(), nullptr);
}

TEST_F(AssetLayerTest, DownloadReachesTheServerBeforeTheNextFrame) {
    auto download = DownloaderAddressed::Instance()->DownloadAsset(AssetAddress("room7"));
    // No frame runs: only the hops the loop makes while it waits for the next one.
    for (int i = 0; i < 5000 && server.CountFor("common7.pack") == 0; ++i)
        engine::MainThread::RunPromptUntil(engine::MainThread::Clock::now() + std::chrono::milliseconds(1));
    EXPECT_EQ(server.CountFor("common7.pack"), 1);
    ASSERT_TRUE(Await(download));
    EXPECT_TRUE(download->downloadStatus) << download->exception;
    EXPECT_EQ(download->totalBytes, Size("room7") + Size("common7"));
}

TEST_F(AssetLayerTest, CutTransferFailsStaysPendingAndTheNextDownloadAsksForTheRest) {
    server.CutNext("room7.pack", 90000);
    auto cut = Download("room7");
    EXPECT_FALSE(cut->downloadStatus);
    EXPECT_FALSE(cut->exception.empty());
    // A failed download reports 0 even though common7, about half of the bytes, did arrive.
    EXPECT_EQ(cut->progress, 0.0f);
    EXPECT_EQ(Pending("room7"), Size("room7"));  // the dependency did arrive
    // The final name appears only for a complete pack; an unfinished transfer lives in a file
    // ending in .part.
    EXPECT_FALSE(fs::exists(temp / "data/packs/room7.pack"));

    server.FailNext(1, 503);  // the load's own fetch fails too: a part file is never read
    auto load = Load("room7");
    EXPECT_FALSE(load->exception.empty());
    EXPECT_EQ(load->data(), nullptr);

    auto rest = Download("room7");
    ASSERT_TRUE(rest->downloadStatus) << rest->exception;
    std::string range = server.Requests().back().range;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Together with the next check it shows that the request resumes behind the bytes already on
    // disk.
    EXPECT_EQ(range.rfind("bytes=", 0), 0u) << range;
    EXPECT_NE(range, "bytes=0-");
    EXPECT_EQ(Load("room7")->data()->colour, "green");
}

TEST_F(AssetLayerTest, PartLeftWholeByARunThatEndedBeforeItsMoveIsCheckedFirst) {
    // The last byte reached the part, then the game was killed before the move into place.
    for (bool altered : {false, true}) {
        fs::remove_all(temp / "data/packs");
        fs::create_directories(temp / "data/packs");
        std::string part = packs["room7"];
        // Flipping one bit keeps the length right, so only the hash can tell this part from a good
        // one.
        if (altered) part[part.size() / 2] ^= 1;
        std::ofstream(temp / "data/packs/room7.pack.part", std::ios::binary) << part;
        // The server's count runs on through both rounds, so the check below compares with this
        // starting value and not with zero.
        const int asked = server.CountFor("room7.pack");

        auto first = Download("room7");
        EXPECT_FALSE(fs::exists(temp / "data/packs/room7.pack.part")) << altered;
        if (!altered) {
            EXPECT_TRUE(first->downloadStatus) << first->exception;
            EXPECT_EQ(server.CountFor("room7.pack"), asked);  // nothing left to fetch
            EXPECT_EQ(engine::Files::ReadAll(temp / "data/packs/room7.pack").value_or(""), packs["room7"]);
            continue;
        }
        // A whole part that does not check out is never used, and the next try starts over.
        EXPECT_FALSE(first->downloadStatus);
        EXPECT_NE(first->exception.find("pack 'room7'"), std::string::npos) << first->exception;
        EXPECT_FALSE(fs::exists(temp / "data/packs/room7.pack"));
        auto again = Download("room7");
        EXPECT_TRUE(again->downloadStatus) << again->exception;
        // No range means the whole file was requested, which follows from the bad part having been
        // deleted.
        EXPECT_EQ(server.Requests().back().range, "");
        EXPECT_EQ(Load("room7")->data()->colour, "green");
    }
}

TEST_F(AssetLayerTest, PackNotMatchingItsHashFailsNamingThePackAndIsNotKept) {
    std::string altered = packs["room7"];
    altered[altered.size() / 2] ^= 1;
    server.Put("room7.pack", altered);
    auto download = Download("room7");
    EXPECT_FALSE(download->downloadStatus);
    EXPECT_NE(download->exception.find("pack 'room7'"), std::string::npos) << download->exception;
    EXPECT_FALSE(fs::exists(temp / "data/packs/room7.pack"));
    EXPECT_FALSE(fs::exists(temp / "data/packs/room7.pack.part"));
    // The load finds nothing on disk, fetches the pack by itself and fails on the same hash.
    auto load = Load("room7");
    EXPECT_NE(load->exception.find("pack 'room7'"), std::string::npos) << load->exception;
    EXPECT_EQ(load->data(), nullptr);
}

TEST_F(AssetLayerTest, ServerErrorFailsThenTheDownloadSucceedsOnceItRecovers) {
    server.FailNext(1, 500);
    auto failed = Download("room7");
    EXPECT_FALSE(failed->downloadStatus);
    EXPECT_NE(failed->exception.find("500"), std::string::npos) << failed->exception;
    auto again = Download("room7");
    EXPECT_TRUE(again->downloadStatus) << again->exception;
    EXPECT_EQ(again->exception, "");
}

TEST_F(AssetLayerTest, AddressOnTheDeviceNeedsNoDownload) {
    EXPECT_EQ(Pending("room1"), 0);
    auto download = Download("room1");
    EXPECT_TRUE(download->downloadStatus);
    EXPECT_EQ(download->totalBytes, 0);
    EXPECT_EQ(server.CountFor("room1.pack"), 0);  // an embedded pack is never fetched
    EXPECT_EQ(Load("room1")->data()->colour, "white");
}

TEST_F(AssetLayerTest, UnknownKeyIsNotAnAddressAndHasNoSize) {
    auto valid = AssetManagerAddressed::Instance()->IsValidAddress(AssetAddress("room7"));
    auto unknown = AssetManagerAddressed::Instance()->IsValidAddress(AssetAddress("room8"));
    ASSERT_TRUE(Await(valid) && Await(unknown));
    EXPECT_TRUE(valid->IsValidAddress);
    EXPECT_FALSE(unknown->IsValidAddress);
    EXPECT_EQ(unknown->operationException, "");

    // A size that cannot be had is a failure, never "nothing left to download".
    auto size = AssetManagerAddressed::Instance()->IsAssetDownloaded(AssetAddress("room8"));
    ASSERT_TRUE(Await(size));
    EXPECT_NE(size->operationException, "");
    // A failed query leaves the size at 0, so a caller has to look at the exception before
    // trusting the number.
    EXPECT_EQ(size->pendingDownloadSize, 0);
    auto download = Download("room8");
    EXPECT_FALSE(download->downloadStatus);
    EXPECT_NE(download->exception, "");
    EXPECT_EQ(server.Requests().size(), 1u);  // the catalog, and no file for a key
}

TEST_F(AssetLayerTest, LoadFailsWithTheReadersTextOrWithoutAReader) {
    // This replaces the reader from the fixture. The pack has no "shade" field, so the read fails
    // and its text has to reach the handle.
    AssetReaders::Register<Paint>([](const engine::AssetContent& content) {
        return Paint{content.Main().ReadField<std::string>("shade")};
    });
    auto badField = Load("room1");
    EXPECT_NE(badField->exception.find("shade"), std::string::npos) << badField->exception;
    EXPECT_EQ(badField->data(), nullptr);

    // A type local to this test, so no reader can have been registered for it.
    struct Unread {};
    auto unread = LoaderAddressed::Instance()->LoadAsset<Unread>(AssetAddress("room1"));
    ASSERT_TRUE(Await(unread));
    EXPECT_NE(unread->exception, "");
}

}  // namespace
}  // namespace game
