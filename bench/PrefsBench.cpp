// Cost of durable preference writes on a real file: every save of the game pays it.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/files/TempFolder.h"
#include "engine/prefs/PrefsBatch.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

// About 2 KB of JSON, the size of a board save.
std::string BoardJson() {
    std::string json = "{";
    for (int cell = 0; json.size() < 2000; ++cell) {
        if (cell > 0) json += ",";
        json += "\"" + std::to_string(cell) + "\":\"{\\\"id\\\":" + std::to_string(cell * 7) +
                ",\\\"lvl\\\":3}\"";
    }
    return json + "}";
}

void BM_PrefsDurableSetString(benchmark::State& state) {
    engine::TempFolder temp;
    engine::SqlitePreferenceStore store(temp / "prefs.sqlite3");
    std::string json = BoardJson();
    int n = 0;
    for (auto _ : state) {
        json[json.size() - 2] = static_cast<char>('0' + n++ % 10);  // a changed value each time
        store.SetString("GamePlayDataManager", json);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(json.size()));
}
BENCHMARK(BM_PrefsDurableSetString)->Unit(benchmark::kMicrosecond);

// One save of the coordinator: three keys in one batch, one flush.
void BM_PrefsDurableBatchOfThree(benchmark::State& state) {
    engine::TempFolder temp;
    auto store = std::make_shared<engine::SqlitePreferenceStore>(temp / "prefs.sqlite3");
    std::string json = BoardJson();
    for (auto _ : state) {
        engine::PrefsBatch batch(store);
        store->SetString("CurrencyDataManager", json);
        store->SetString("GamePlayDataManager", json);
        store->SetString("PlayerNotSyncData", json);
    }
}
BENCHMARK(BM_PrefsDurableBatchOfThree)->Unit(benchmark::kMicrosecond);

void BM_PrefsGetString(benchmark::State& state) {
    engine::TempFolder temp;
    engine::SqlitePreferenceStore store(temp / "prefs.sqlite3");
    store.SetString("GamePlayDataManager", BoardJson());
    for (auto _ : state)
        benchmark::DoNotOptimize(store.GetString("GamePlayDataManager"));
}
BENCHMARK(BM_PrefsGetString)->Unit(benchmark::kMicrosecond);

}  // namespace
