// One wallet change with its full save (every coordinator key, one durable
// transaction) on a realistic save, against one bare durable write of the
// same number of bytes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/files/TempFolder.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/MainGame/DataManagement/CloudBoardDataSaveStrategy.h"
#include "game/MainGame/DataManagement/CloudStorageDataSaveStrategy.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"

namespace {

// A full 7 x 9 board of source and simple item records, and a storage of 12 slots.
void FillBoardSide() {
    game::PlayerGameDataManager::BoardMap board;
    for (int cell = 0; cell < 63; ++cell)
        board[cell] = R"({"itemId":"L)" + std::to_string(cell % 9 + 1) + R"(_Flower","itemType":)" +
                      std::to_string(cell % 20) +
                      R"(,"spawnCount":3,"lastSpawnTime":1234567.0,"isLocked":false})";
    game::CloudBoardDataSaveStrategy& boardSave =
        engine::GameObject::Create("BoardSave").AddComponent<game::CloudBoardDataSaveStrategy>();
    boardSave.id = game::ComponentId("CoreBoard");
    boardSave.SaveData(board);

    game::StoragePlayerData storage;
    storage.CurrentSlotCount = 12;
    storage.storageData = game::StorageData{};
    for (int slot = 0; slot < 12; ++slot)
        storage.storageData->storageSlotDatas.push_back({"L4_Cup", R"({"itemId":"L4_Cup","itemType":1})"});
    game::CloudStorageDataSaveStrategy& storageSave =
        engine::GameObject::Create("StorageSave").AddComponent<game::CloudStorageDataSaveStrategy>();
    storageSave.id = game::ComponentId("CoreBoard");
    storageSave.SaveData(storage);
}

std::size_t SavedBytes() {
    return engine::Prefs::GetString("CurrencyDataManager").size() +
           engine::Prefs::GetString("GamePlayDataManager").size() +
           engine::Prefs::GetString("PlayerNotSyncData").size();
}

void BM_WalletChangeWithFullSave(benchmark::State& state) {
    engine::TempFolder temp;
    engine::Prefs::Use(std::make_shared<engine::SqlitePreferenceStore>(temp / "prefs.sqlite3"));
    {
        game::testing::WalletSession session;
        FillBoardSide();
        for (auto _ : state)
            session.wallet->AddRewardValue("Coin", 1, false);
        state.counters["bytes"] = static_cast<double>(SavedBytes());
    }
    engine::Prefs::Use(nullptr);
}
BENCHMARK(BM_WalletChangeWithFullSave)->Unit(benchmark::kMicrosecond);

void BM_BareDurableWriteOfTheSameBytes(benchmark::State& state) {
    engine::TempFolder temp;
    std::size_t bytes = 0;
    engine::Prefs::Use(nullptr);
    {
        game::testing::WalletSession session;  // measures the size of the same save in memory
        FillBoardSide();
        bytes = SavedBytes();
    }
    engine::SqlitePreferenceStore store(temp / "prefs.sqlite3");
    std::string text(bytes, 'x');
    int n = 0;
    for (auto _ : state) {
        text[n++ % text.size()] = 'y';  // a changed value each time
        store.SetString("GamePlayDataManager", text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    engine::Prefs::Use(nullptr);
}
BENCHMARK(BM_BareDurableWriteOfTheSameBytes)->Unit(benchmark::kMicrosecond);

// The two above in one run, turn about, so that both meet the same disk at the
// same moment: the time is the wallet change's; ratio = the bare write's time /
// the wallet change's (1 = the save costs no more than writing its bytes once).
void BM_WalletSaveBesideBareWrite(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    engine::TempFolder temp;
    engine::Prefs::Use(std::make_shared<engine::SqlitePreferenceStore>(temp / "prefs.sqlite3"));
    {
        game::testing::WalletSession session;
        FillBoardSide();
        std::size_t bytes = SavedBytes();
        engine::SqlitePreferenceStore bare(temp / "bare.sqlite3");
        std::string text(bytes, 'x');
        double walletSeconds = 0.0;
        double bareSeconds = 0.0;
        int n = 0;
        for (auto _ : state) {
            Clock::time_point begin = Clock::now();
            session.wallet->AddRewardValue("Coin", 1, false);
            Clock::time_point middle = Clock::now();
            text[n++ % text.size()] = 'y';
            bare.SetString("GamePlayDataManager", text);
            Clock::time_point end = Clock::now();
            double wallet = std::chrono::duration<double>(middle - begin).count();
            walletSeconds += wallet;
            bareSeconds += std::chrono::duration<double>(end - middle).count();
            state.SetIterationTime(wallet);
        }
        state.counters["bytes"] = static_cast<double>(bytes);
        state.counters["bare_us"] = bareSeconds * 1e6 / static_cast<double>(state.iterations());
        state.counters["ratio"] = walletSeconds > 0.0 ? bareSeconds / walletSeconds : 0.0;
    }
    engine::Prefs::Use(nullptr);
}
BENCHMARK(BM_WalletSaveBesideBareWrite)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
