// Content packs: a load of the largest shipped pack (read, hash, decode, hand
// out), and a 5 MB pack fetched from a loopback server, hashed and stored.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/PackFile.h"
#include "engine/assets/Sha256.h"
#include "engine/core/MainThread.h"
#include "engine/files/TempFolder.h"
#include "engine/render/SpriteLibrary.h"
#include "tests/support/LocalPackServer.h"

namespace {

namespace fs = std::filesystem;

// Runs the main-thread queue until the operation is done.
void Finish(const engine::AssetOperation& op) {
    // The loop ends only on `done`, so callers look at `error` after this returns. The sleep keeps
    // the wait from spinning, and adds its own 50 microseconds or more to what is timed.
    while (!op.done) {
        engine::MainThread::RunPending();
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

// The address whose packs weigh most in the shipped catalog.
std::string LargestAddress(const engine::PackCatalog& catalog) {
    std::string best;
    // Below any real size, so an address whose packs sum to 0 can still be picked; an empty
    // catalog gives an empty string.
    std::int64_t most = -1;
    for (const auto& [key, address] : catalog.addresses) {
        std::int64_t size = 0;
        for (const engine::PackEntry* pack : catalog.PacksFor(key))
            size += pack->size;
        // Both assignments hang on the `if` through the comma. Sums of 500, 450 and 500 pick the
        // first address, since a tie does not replace it.
        if (size > most) most = size, best = key;
    }
    return best;
}

void BM_AssetsLoadLargestDefaultPack(benchmark::State& state) {
    engine::TempFolder temp;
    engine::AssetSystemOptions options;
    options.embeddedFolder = fs::path(BLOOMVALE_BENCH_CONTENT) / "Packs";
    options.cacheFolder = temp / "packs";
    engine::AssetSystem assets;
    assets.Start(options);
    std::string key = LargestAddress(*assets.Catalog());
    for (auto _ : state) {
        std::shared_ptr<engine::LoadOperation> load = assets.Load(key);
        Finish(*load);
        if (!load->error.empty()) state.SkipWithError(load->error.c_str());
    }  // released at the end of each pass, so every pass reads the pack again
    state.SetLabel(key);
}
// Real time, because the waiting thread mostly sleeps and its CPU time would miss the load.
BENCHMARK(BM_AssetsLoadLargestDefaultPack)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AssetsDownloadFiveMegabytePack(benchmark::State& state) {
    engine::TempFolder temp;
    testing_support::LocalPackServer server;
    // The entry is one JSON string: 5 << 20 = 5,242,880 letters plus two quotes, 5,242,882 bytes
    // before packing.
    std::string bytes = engine::PackFile::Write({{"big", "json", "\"" + std::string(5 << 20, 'x') + "\""}});
    server.Put("big.pack", bytes);
    engine::PackCatalog catalog;
    catalog.version = 1;
    catalog.packs["big"] = {"big", "big.pack", static_cast<std::int64_t>(bytes.size()),
                            engine::Sha256::Of(bytes), false};
    catalog.addresses["big"] = {"big", "big", {}};
    fs::create_directories(temp / "Packs");
    // The unnamed stream closes at the end of this statement, so the catalog is on disk before
    // `Start`. The folder gets no big.pack, which leaves the server as its source.
    std::ofstream(temp / "Packs/catalog.json") << catalog.ToText();
    server.Put("catalog.json", catalog.ToText());

    engine::AssetSystemOptions options;
    options.embeddedFolder = temp / "Packs";
    options.cacheFolder = temp / "cache";
    options.source = server.Base();
    for (auto _ : state) {
        state.PauseTiming();
        // Without this, a later pass would start with the pack the previous one stored. That
        // pass's system is already destroyed here.
        fs::remove_all(temp / "cache");
        engine::AssetSystem assets;
        assets.Start(options);
        state.ResumeTiming();
        // `download` and `assets` are destroyed at the end of the pass with the clock running, so
        // their teardown is timed too.
        std::shared_ptr<engine::DownloadOperation> download = assets.Download("big");
        Finish(*download);
        if (!download->error.empty()) state.SkipWithError(download->error.c_str());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_AssetsDownloadFiveMegabytePack)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
