/*
 * Checks that the addresses of the shipped catalogue can be validated, sized, downloaded and
 * loaded with no remote address set. The fixture registers a reader that turns a pack into its
 * document names; for each key the test starts four operations, steps the game until they are
 * done, and then looks for the key among the names loaded.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/assets/PackCatalog.h"
#include "engine/files/DataFolder.h"
#include "engine/files/Files.h"
#include "game/MainGame/AssetManagement/AssetManagerAddressed.h"
#include "game/MainGame/AssetManagement/DownloaderAddressed.h"
#include "game/MainGame/AssetManagement/LoaderAddressed.h"
#include "tests/e2e/GameRun.h"

namespace {

namespace fs = std::filesystem;

struct Documents {
    std::vector<std::string> names;
};

class AssetPacksE2ETest : public GameRun {
protected:
    AssetPacksE2ETest() {
        // Readers are registered by type for the whole process, so the destructor removes this one
        // again before other tests run.
        game::AssetReaders::Register<Documents>(
            [](const engine::AssetContent& content) { return Documents{content.DocumentNames()}; });
    }
    ~AssetPacksE2ETest() override { game::AssetReaders::Remove(typeid(Documents)); }

    // Game frames, with a little real time for the asset layer's file thread.
    template <class Handle>
    bool Await(const Handle& handle) {
        return RunUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return handle->IsDone;
        });
    }
};

TEST_F(AssetPacksE2ETest, FreshStartHasEveryEmbeddedPackOnTheDeviceAndLoadsItOffline) {
    ASSERT_TRUE(Active("AssetManagement"));
    game::AssetManagerAddressed* checks = game::AssetManagerAddressed::Instance();
    game::DownloaderAddressed* downloads = game::DownloaderAddressed::Instance();
    game::LoaderAddressed* loads = game::LoaderAddressed::Instance();
    ASSERT_TRUE(checks != nullptr && downloads != nullptr && loads != nullptr);
    EXPECT_EQ(checks->RemoteURL(), "");

    fs::path shipped = fs::path(BLOOMVALE_SOURCE_CONTENT) / "Packs/catalog.json";
    engine::PackCatalog catalog =
        engine::PackCatalog::Parse(shipped.string(), engine::Files::ReadAll(shipped).value_or(""));
    // An empty catalogue would let the loop below pass without checking anything.
    ASSERT_FALSE(catalog.addresses.empty());
    for (const auto& [key, address] : catalog.addresses) {
        SCOPED_TRACE(key);
        auto valid = checks->IsValidAddress(game::AssetAddress(key));
        auto size = checks->IsAssetDownloaded(game::AssetAddress(key));
        auto download = downloads->DownloadAsset(game::AssetAddress(key));
        auto load = loads->LoadAsset<Documents>(game::AssetAddress(key));
        // All four were started before the first wait, so they are in flight together.
        ASSERT_TRUE(Await(valid) && Await(size) && Await(download) && Await(load));
        EXPECT_TRUE(valid->IsValidAddress);
        EXPECT_EQ(size->operationException, "");
        // For a pack already on the device, success means nothing to transfer: 0 bytes pending
        // here and 0 in the download's total.
        EXPECT_EQ(size->pendingDownloadSize, 0);
        EXPECT_TRUE(download->downloadStatus);
        EXPECT_EQ(download->totalBytes, 0);
        ASSERT_EQ(load->exception, "");
        EXPECT_NE(std::find(load->data()->names.begin(), load->data()->names.end(), key),
                  load->data()->names.end());
        // Comes last, after the final use of the loaded names.
        loads->Unload(*load);
    }
    // Nothing was fetched: the cache holds no pack.
    fs::path cache = engine::DataFolder::Path() / "packs";
    // The folder may never have been created, which counts the same as an empty one.
    EXPECT_TRUE(!fs::exists(cache) || fs::is_empty(cache));
}

}  // namespace
