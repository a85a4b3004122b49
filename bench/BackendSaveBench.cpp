// The backend's save as a player's upload makes it, against the floor under
// it: a bare durable SQLite write of the same keys and bytes in one commit.
// Both run in one benchmark, one after the other in short turns (each
// client one save, then as many bare writes), so the machine's disk and
// load weigh on both alike; `ratio` is the backend's saves per second over
// the bare writes per second (1 = the server adds nothing to the commit).
// Arguments: clients at once, and whether each keeps its connection alive.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/services/Secrets.h"
#include "tests/e2e/BackendProcess.h"

namespace {

using Clock = std::chrono::steady_clock;

// One upload batch of the game: eight records, the board's the largest.
const std::vector<std::pair<std::string, std::size_t>> kBatch = {
    {"GamePlayDataManager", 6200}, {"CurrencyDataManager", 1400},
    {"CharacterSaveKey", 900},     {"PlayerNotSyncData", 500},
    {"DailyDeals", 400},           {"FlashSale", 300},
    {"GameEnergyHandler", 200},    {"SettingAndProfileConfig", 200},
};

std::string Value(std::size_t bytes, int round) {
    std::string text = R"({"round":)" + std::to_string(round) + R"(,"items":")";
    text.resize(bytes - 2, 'a' + static_cast<char>(round % 26));
    return text + "\"}";
}

/// One player on the server: its ticket and the version it last saw.
struct Player {
    std::string ticket;
    std::int64_t version = 0;
};

class SaveBench {
public:
    SaveBench() {
        started_ =
            server_.Start({"--accounts-per-hour", "100000", "--logins-per-minute", "100000",
                           "--max-connections-per-peer", "512", "--workers", "16", "--hash-rounds", "1000"});
        bare_ = std::make_unique<engine::SqlitePreferenceStore>(folder_ / "bare.sqlite3");
    }
    bool Started() const { return started_; }

    bool Login(Player& player, int index) {
        httplib::Client client("127.0.0.1", server_.Port());
        engine::json::Value body = {{"titleId", "bloomvale"},
                                    {"customId", "bench-" + std::to_string(index)},
                                    {"secret", std::string(32, 's')},
                                    {"createAccount", true}};
        httplib::Result answer =
            client.Post("/v1/login/custom", engine::json::Dump(body), "application/json");
        if (!answer || answer->status != 200) return false;
        engine::json::Value value = engine::json::Parse(answer->body);
        player.ticket = value.at("ticket").get<std::string>();
        player.version = value.at("result").at("dataVersion").get<std::int64_t>();
        return true;
    }

    /// One upload as the game sends it: the batch, the version seen, a request id.
    bool Save(httplib::Client& client, Player& player, int round) {
        engine::json::Value data = engine::json::Value::object();
        for (const auto& [key, bytes] : kBatch)
            data[key] = Value(bytes, round);
        engine::json::Value body = {{"data", data},
                                    {"permission", 0},
                                    {"expectedVersion", player.version},
                                    {"requestId", engine::Secrets::RandomHex(16)},
                                    {"installId", "bench-install"}};
        httplib::Result answer = client.Post("/v1/userdata/update", {{"X-Session-Ticket", player.ticket}},
                                             engine::json::Dump(body), "application/json");
        if (!answer || answer->status != 200) return false;
        player.version = engine::json::Parse(answer->body).at("dataVersion").get<std::int64_t>();
        return true;
    }

    /// The same keys and bytes in one durable commit, one writer at a time as the server's store.
    void BareWrite(int round) {
        std::lock_guard<std::mutex> lock(bareMutex_);
        bare_->BeginBatch();
        for (const auto& [key, bytes] : kBatch)
            bare_->SetString(key, Value(bytes, round));
        bare_->EndBatch();
    }

    int Port() const { return server_.Port(); }

private:
    engine::TempFolder folder_;
    testing_support::BackendProcess server_{folder_.Path()};
    bool started_ = false;
    std::unique_ptr<engine::SqlitePreferenceStore> bare_;
    std::mutex bareMutex_;
};

/// Runs `work(client)` on each client's thread at once; the seconds until all are done.
template <class Work>
double OnAllClients(int clients, const Work& work) {
    const Clock::time_point start = Clock::now();
    if (clients == 1) {
        work(0);
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i)
        threads.emplace_back([&work, i] { work(i); });
    for (std::thread& thread : threads)
        thread.join();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_BackendSaveAgainstBareWrite(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    const bool keepAlive = state.range(1) != 0;
    SaveBench bench;
    if (!bench.Started()) return state.SkipWithError("bloomvale_backend did not start");
    std::vector<Player> players(static_cast<std::size_t>(clients));
    for (int i = 0; i < clients; ++i)
        if (!bench.Login(players[static_cast<std::size_t>(i)], i))
            return state.SkipWithError("a login failed");
    std::vector<std::unique_ptr<httplib::Client>> kept;
    for (int i = 0; i < clients; ++i) {
        kept.push_back(std::make_unique<httplib::Client>("127.0.0.1", bench.Port()));
        kept.back()->set_keep_alive(true);
    }

    double backendSeconds = 0, bareSeconds = 0;
    long saves = 0;
    std::atomic<int> failures{0};
    int round = 0;
    for (auto _ : state) {
        ++round;
        backendSeconds += OnAllClients(clients, [&](int i) {
            Player& player = players[static_cast<std::size_t>(i)];
            if (keepAlive) {
                if (!bench.Save(*kept[static_cast<std::size_t>(i)], player, round)) ++failures;
            } else {
                httplib::Client fresh("127.0.0.1", bench.Port());
                if (!bench.Save(fresh, player, round)) ++failures;
            }
        });
        bareSeconds += OnAllClients(clients, [&](int) { bench.BareWrite(round); });
        saves += clients;
        state.SetIterationTime(backendSeconds / round);
    }
    if (failures > 0) return state.SkipWithError("a save was refused");
    const double backendRate = static_cast<double>(saves) / backendSeconds;
    const double bareRate = static_cast<double>(saves) / bareSeconds;
    state.counters["saves_per_s"] = backendRate;
    state.counters["bare_writes_per_s"] = bareRate;
    state.counters["per_client_saves_per_s"] = backendRate / clients;
    state.counters["ratio"] = backendRate / bareRate;
}
BENCHMARK(BM_BackendSaveAgainstBareWrite)
    ->ArgNames({"clients", "keepalive"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BackendSaveAgainstBareWrite)
    ->ArgNames({"clients", "keepalive"})
    ->Args({16, 0})
    ->Args({16, 1})
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

}  // namespace
