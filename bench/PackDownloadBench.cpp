// A pack download as the game makes it, the main thread turning at 60 frames a
// second, beside curl fetching the same file from the same loopback server in
// the same run. ratio = curl's time / the game's (1 = as fast as curl).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/PackFile.h"
#include "engine/assets/Sha256.h"
#include "engine/core/MainThread.h"
#include "engine/files/TempFolder.h"
#include "tests/support/LocalPackServer.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::microseconds(16667);

double MsSince(Clock::time_point begin) {
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

// The main thread's queue runs once a frame, as the game loop runs it.
double DownloadInFrames(const engine::AssetSystemOptions& options, const std::string& key,
                        std::string& error) {
    engine::AssetSystem assets;
    assets.Start(options);
    for (int wait = 0; assets.Catalog() == nullptr && wait < 50000; ++wait) {
        engine::MainThread::RunPending();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    if (assets.Catalog() == nullptr) {
        error = "the catalog was never read";
        return 0.0;
    }
    Clock::time_point begin = Clock::now();
    Clock::time_point frame = begin;
    std::shared_ptr<engine::DownloadOperation> download = assets.Download(key);
    while (!download->done) {
        frame += kFrame;
        std::this_thread::sleep_until(frame);
        engine::MainThread::RunPending();
    }
    error = download->error;
    return MsSince(begin);
}

double CurlFetch(const std::string& url, const fs::path& file) {
    std::string command = "curl -s -o '" + file.string() + "' '" + url + "'";
    Clock::time_point begin = Clock::now();
    int status = std::system(command.c_str());
    double ms = MsSince(begin);
    return status == 0 ? ms : -1.0;
}

void BM_PackDownloadBesideCurl(benchmark::State& state) {
    const std::size_t size = static_cast<std::size_t>(state.range(0)) << 10;
    engine::TempFolder temp;
    testing_support::LocalPackServer server;
    std::string bytes = engine::PackFile::Write({{"story", "json", "\"" + std::string(size, 'x') + "\""}});
    server.Put("story.pack", bytes);
    engine::PackCatalog catalog;
    catalog.version = 1;
    catalog.packs["story"] = {"story", "story.pack", static_cast<std::int64_t>(bytes.size()),
                              engine::Sha256::Of(bytes), false};
    catalog.addresses["story"] = {"story", "story", {}};
    fs::create_directories(temp / "Packs");
    std::ofstream(temp / "Packs/catalog.json") << catalog.ToText();
    server.Put("catalog.json", catalog.ToText());

    engine::AssetSystemOptions options;
    options.embeddedFolder = temp / "Packs";
    options.cacheFolder = temp / "cache";
    options.source = server.Base();
    double gameMs = 0.0;
    double curlMs = 0.0;
    for (auto _ : state) {
        fs::remove_all(temp / "cache");
        std::string error;
        double game = DownloadInFrames(options, "story", error);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        double curl = CurlFetch(server.Base() + "/story.pack", temp / "curl.pack");
        if (curl < 0.0) {
            state.SkipWithError("curl could not fetch the pack");
            return;
        }
        gameMs += game;
        curlMs += curl;
        state.SetIterationTime(game / 1000.0);
    }
    state.counters["curl_ms"] = curlMs / static_cast<double>(state.iterations());
    state.counters["ratio"] = curlMs / gameMs;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_PackDownloadBesideCurl)
    ->ArgName("KB")
    ->Arg(358)
    ->Arg(5 << 10)
    ->Arg(50 << 10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
