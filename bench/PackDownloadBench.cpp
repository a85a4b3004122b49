// A pack download as the game makes it, the main thread turning at 60 frames a
// second, beside curl fetching the same file from the same loopback server in
// the same run. The time is the outcome's arrival on the main thread; ratio =
// curl's time / the game's (1 = as fast as curl); seen_ms is the frame start
// after it, where a routine polling the download reads it.
#include <benchmark/benchmark.h>

#include <algorithm>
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
constexpr auto kSlice = std::chrono::microseconds(100);

double MsSince(Clock::time_point begin) {
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

struct Timing {
    double outcomeMs = 0;  // the download's outcome in hand on the main thread
    double seenMs = 0;     // the frame start after it, where the story's routine reads it
};

// Turns the main thread as the game loop does: posted work at each frame start,
// then the wait for the next frame, which runs the asset system's hops as they
// come. The wait is cut into slices only so the outcome's moment can be read.
Timing DownloadInFrames(const engine::AssetSystemOptions& options, const std::string& key,
                        std::string& error) {
    engine::AssetSystem assets;
    assets.Start(options);
    for (int wait = 0; assets.Catalog() == nullptr && wait < 50000; ++wait) {
        engine::MainThread::RunPending();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    // The story downloads once the start-up has read the content server's catalog.
    bool sourceRead = false;
    assets.WhenSourceRead([&sourceRead](bool) { sourceRead = true; });
    for (int wait = 0; !sourceRead && wait < 50000; ++wait) {
        engine::MainThread::RunPending();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    if (assets.Catalog() == nullptr || !sourceRead) {
        error = "the content server's catalog was never read";
        return {};
    }
    Timing timing;
    Clock::time_point begin = Clock::now();
    Clock::time_point frame = begin;
    std::shared_ptr<engine::DownloadOperation> download = assets.Download(key);
    while (!download->done) {
        frame += kFrame;
        while (!download->done && Clock::now() < frame)
            engine::MainThread::RunPromptUntil(std::min(frame, Clock::now() + kSlice));
        if (download->done && timing.outcomeMs == 0) timing.outcomeMs = MsSince(begin);
        engine::MainThread::RunPromptUntil(frame);
        engine::MainThread::RunPending();
    }
    if (timing.outcomeMs == 0) timing.outcomeMs = MsSince(begin);
    timing.seenMs = MsSince(begin);
    error = download->error;
    return timing;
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
    double seenMs = 0.0;
    double curlMs = 0.0;
    for (auto _ : state) {
        fs::remove_all(temp / "cache");
        std::string error;
        Timing game = DownloadInFrames(options, "story", error);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        double curl = CurlFetch(server.Base() + "/story.pack", temp / "curl.pack");
        if (curl < 0.0) {
            state.SkipWithError("curl could not fetch the pack");
            return;
        }
        gameMs += game.outcomeMs;
        seenMs += game.seenMs;
        curlMs += curl;
        state.SetIterationTime(game.outcomeMs / 1000.0);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["curl_ms"] = curlMs / runs;
    state.counters["seen_ms"] = seenMs / runs;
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
