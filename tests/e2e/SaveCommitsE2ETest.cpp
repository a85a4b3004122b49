/*
 * Checks that the board's saves are whole: one action makes one commit, and a game killed after
 * any commit has paid for exactly what it marks as done. A counting store stands in front of the
 * real one and reports each commit. The second test plays a session through a level's end, keeps a
 * reading of the store at each commit, then works out the wallet each reading should hold from the
 * orders, level rewards and slot purchase it records. The expected sums come from the orders and
 * the content files, not from the wallet itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Orders/CoreLevelManager.h"
#include "game/MainGame/Systems/Orders/CustomerOrder.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "tests/e2e/BoardRun.h"
#include "tests/support/CommitCountingStore.h"

namespace {

constexpr const char* kSource = "CoreGameplay/BoardParent/Board/Cell_0_3";
constexpr const char* kServe = "CoreGameplay/Canvas/GameOrdersView/Cards/Order/Serve";
constexpr const char* kMini = "CoreGameplay/Canvas/StorageMiniView";
constexpr const char* kBuySlot = "CoreGameplay/Canvas/StorageMainView/Panel/Content/SlotPurchaseView";
constexpr const char* kClose = "CoreGameplay/Canvas/StorageMainView/Panel/CloseButton";

std::string Cell(int row, int column) {
    return "CoreGameplay/BoardParent/Board/Cell_" + std::to_string(row) + "_" + std::to_string(column);
}

/// What a store left by a kill says: the wallet's amounts and the orders marked served.
struct SavedState {
    std::map<std::string, int> wallet;
    int levelNo = 1;
    std::vector<std::string> served;  // of the current level
    // Zero means that no storage record was saved, not that the player has no slots.
    int storageSlots = 0;
};

// Each record is JSON kept as text under its key. A key not yet written gives an empty object, so
// callers can look into it without a special case.
engine::json::Value Inner(const engine::PreferenceStore& store, const std::string& key) {
    std::string text = store.GetString(key);
    return text.empty() ? engine::json::Value::object() : engine::json::Parse(text);
}

// The wallet is wrapped twice: the record's text holds a Currency field that is itself JSON text,
// hence the second parse. Fields expected in a present record are read with at(), so a changed
// save layout throws instead of passing as zero.
SavedState Read(const engine::PreferenceStore& store) {
    SavedState state;
    engine::json::Value wallet = Inner(store, "CurrencyDataManager");
    if (wallet.contains("Currency")) {
        engine::json::Value currency = engine::json::Parse(wallet.at("Currency").get<std::string>());
        for (auto& [id, amount] : currency.items())
            state.wallet[id] = amount.at("value").get<int>();
    }
    engine::json::Value board = Inner(store, "GamePlayDataManager");
    for (auto& [strategy, data] : board.items()) {
        const engine::json::Value& level = data.at("levelData");
        // Before a level is saved this is not an object, and the defaults stand: level 1 with
        // nothing served.
        if (level.is_object()) {
            state.levelNo = level.at("levelNo").get<int>();
            for (const engine::json::Value& id : level.at("servedOrderIdList"))
                state.served.push_back(id.get<std::string>());
        }
        const engine::json::Value& storage = data.at("storageData");
        if (storage.is_object()) state.storageSlots = storage.at("CurrentSlotCount").get<int>();
    }
    return state;
}

/// The board entered from its scene with the default content, its store
/// counted by a CommitCountingStore in front of the real file.
class SaveCommitsE2ETest : public BoardRun {
protected:
    SaveCommitsE2ETest() {
        harness->RunFrames(90);  // set-up, then the cards come in one by one
        // Wrapped only after the set-up frames, so the commits of the start-up are not counted.
        store = std::make_shared<testing_support::CommitCountingStore>(engine::Prefs::Current());
        engine::Prefs::Use(store);
    }

    void Play(const std::string& line) {
        engine::ScriptResult result = harness->Run({line});
        ASSERT_TRUE(result.ok) << line << ": " << result.message;
    }
    void Tap(const std::string& path) { Play(R"({"op":"tap","path":")" + path + R"("})"); }
    void Drag(const std::string& from, const std::string& to) {
        Play(R"({"op":"drag","from":")" + from + R"(","to":")" + to + R"("})");
    }
    /// Commits made by one action and the frames right after it, where its
    /// animations land; nothing else on the board saves in that time.
    int CommitsOf(const std::function<void()>& action) {
        // Lets a save still due from the previous step land before the counts are cleared, or it
        // would be charged to this action.
        harness->RunFrames(5);
        store->ResetCounts();
        action();
        harness->RunFrames(20);
        return store->Commits();
    }

    std::shared_ptr<testing_support::CommitCountingStore> store;
};

TEST_F(SaveCommitsE2ETest, ASpawnAMergeAndAServeEachMakeOneDurableCommit) {
    Tap(kSource);  // selects the source
    harness->RunFrames(30);
    EXPECT_EQ(CommitsOf([&] { Tap(kSource); }), 1) << "spawn";
    EXPECT_EQ(CommitsOf([&] { Drag(Cell(0, 0), Cell(0, 1)); }), 1) << "merge";
    // With two orders open, the serve below leaves at least one, so it cannot be the one that ends
    // the level and brings the level's own rewards.
    ASSERT_EQ(game::GameOrderHandler::Instance()->Orders().size(), 2u);
    EXPECT_EQ(CommitsOf([&] { Tap(kServe); }), 1) << "serve";
}

TEST_F(SaveCommitsE2ETest, AKillAtAnyCommitLeavesTheWalletPaidForExactlyTheOrdersMarkedServed) {
    // Read before anything is played: every expected wallet below is built up from these amounts.
    SavedState start = Read(*store);
    struct Served {
        int level = 0;
        std::map<std::string, int> pays;
    };
    std::map<std::string, Served> orders;  // order id to its level and what its serve pays
    std::vector<SavedState> kills;         // the store as each commit left it
    store->onCommit = [&](const engine::PreferenceStore& committed) { kills.push_back(Read(committed)); };
    auto serve = [&] {
        // All open orders are noted before the tap, because a served one may have left the list
        // afterwards. Noting an order that is not served does no harm, as it counts only once a
        // save marks it paid.
        for (const std::shared_ptr<game::CustomerOrder>& order :
             game::GameOrderHandler::Instance()->Orders()) {
            Served& served = orders[order->OrderId];
            // Replaced, not added to: an order open during two serves is noted twice, and a pay of
            // 20 must stay 20, not become 40.
            served = Served{game::CoreLevelManager::Instance()->CurrentLevelNo(), {}};
            for (const game::RewardData& reward : order->rewards)
                served.pays[reward.rewardId.stringId] += reward.quantity;
        }
        Tap(kServe);
        harness->RunFrames(150);
    };

    Tap(kSource);
    harness->RunFrames(30);
    for (int spawn = 0; spawn < 3; ++spawn) {
        Tap(kSource);
        harness->RunFrames(40);
    }
    serve();
    Drag(Cell(0, 0), Cell(0, 1));
    harness->RunFrames(40);
    serve();
    Tap(kMini);
    harness->RunFrames(30);
    Tap(kBuySlot);
    harness->RunFrames(30);
    Tap(kClose);
    harness->RunFrames(30);
    serve();  // the level's last order: its rewards and the next level come with it

    SavedState end = Read(*store);
    // These two checks keep the loop below from passing on a session that never reached a level's
    // end or a purchase.
    ASSERT_GT(end.levelNo, start.levelNo) << "the session ends a level";
    ASSERT_EQ(end.storageSlots, 6) << "the session buys a slot";
    const int slotPrice = 10;  // the first extra slot, in gems
    engine::json::Value levels =
        engine::json::Parse(engine::Files::ReadAll(std::filesystem::path(BLOOMVALE_SOURCE_CONTENT) /
                                                   "Orders" / "AllLevelDataSO.json")
                                .value_or("{}"));
    // A save without a storage record has the free slots.
    auto SlotsOf = [&](const SavedState& state) { return state.storageSlots > 0 ? state.storageSlots : 5; };
    // Each reading is judged by its own record of progress, so a commit that marks an order served
    // without its pay, or pays before marking it, fails here.
    for (std::size_t at = 0; at < kills.size(); ++at) {
        SCOPED_TRACE("killed after commit " + std::to_string(at + 1) + " of " + std::to_string(kills.size()));
        const SavedState& kill = kills[at];
        std::map<std::string, int> owed = start.wallet;
        for (const auto& [id, served] : orders) {
            // The served list covers the current level alone. An order of level 1 is therefore
            // paid either when its id is listed or when the save already stands at level 2.
            bool paid = served.level < kill.levelNo ||
                        std::find(kill.served.begin(), kill.served.end(), id) != kill.served.end();
            if (!paid) continue;
            for (const auto& [reward, amount] : served.pays)
                owed[reward] += amount;
        }
        // Adds the rewards of each level finished since the start. Levels count from 1 and the
        // array from 0, so going from level 1 to level 2 adds entry 0.
        for (int level = start.levelNo; level < kill.levelNo; ++level)
            for (const engine::json::Value& reward : levels.at("levels").at(level - 1).at("levelRewards"))
                owed[reward.at("rewardId").at("stringId").get<std::string>()] +=
                    reward.at("quantity").get<int>();
        // Before the purchase both counts are 5 and nothing is taken off; once a save holds 6
        // slots, 10 gems are.
        owed["Gem"] -= slotPrice * (SlotsOf(kill) - SlotsOf(start));
        for (const char* id : {"Coin", "XP Point", "Gem"})
            EXPECT_EQ(kill.wallet.at(id), owed[id]) << id;
    }
}

}  // namespace
