#pragma once
// A board with the stacked, breakable and static sources over the board
// fixture's content, on a game clock that moves only when the test says so:
// Pass(s) lets s seconds go by on the board, Away(s) lets them go by with the
// game closed (the game clock moves, no frame runs).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/clock/FakeClock.h"
#include "engine/content/ContentFile.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/TimerUtility/TimeExtensions.h"
#include "tests/game/MainGame/FX/ToastPictures.h"
#include "tests/game/MainGame/Gameplay/BoardSession.h"

namespace game::testing {

// L1_Pot: stacked, 10 units then 10 more, rests 60 s and 120 s, a bag of two
// flowers and a tool, skip 5 gems. L1_Bin: the same, deletable.
// L1_Pouch: breakable, stacks of 3 (fixed L2 then L3 flower at the end), 2
// and 1 drops, waits 600 s then 300 s, breaks into a tool.
// L1_Chest: static, {flower x2, tool x1}, 2 lists, rest 300 s, breaks into an
// L2 tool and a junk. L1_Box: static, one flower, one list, the same rewards.
// L1_Crate: the wrapped static kind, one flower per list, 2 lists.
inline constexpr const char* kStackedSources = R"({"categoryDataSOs":[
  {"categoryId":"Pot","items":[
    {"itemType":2,"itemId":"L1_Pot","itemName":"Pot","level":1,
     "sellingCost":{"rewardId":{"stringId":"Coin"},"quantity":12},
     "rechargeCost":{"rewardId":{"stringId":"Gem"},"quantity":5},
     "rechargePercentageForAd":50,"sourceResetTime":1,
     "sourceItemDataList":[{"itemId":{"stringId":"L1_Flower"},"probability":2},
                           {"itemId":{"stringId":"L1_Tool"},"probability":1}],
     "sourceStackData":{"1":{"spawnCount":10,"cooldownTime":60},"2":{"spawnCount":10,"cooldownTime":120}}},
    {"itemType":2,"itemId":"L1_Bin","itemName":"Bin","level":1,"isDeletable":true,
     "sourceItemDataList":[{"itemId":{"stringId":"L1_Flower"},"probability":1}],
     "sourceStackData":{"1":{"spawnCount":10,"cooldownTime":60}}}]},
  {"categoryId":"Pouch","items":[
    {"itemType":10,"itemId":"L1_Pouch","itemName":"Pouch","level":1,
     "sellingCost":{"rewardId":{"stringId":"Coin"},"quantity":4},
     "rechargeCost":{"rewardId":{"stringId":"Gem"},"quantity":10},
     "sourceItemDataList":[{"itemId":{"stringId":"L1_Flower"},"probability":1}],
     "sourceDropsDataList":[
       {"itemSpawnTime":0,"DropCountRange":{"min":3,"max":3},
        "staticItemIds":[{"stringId":"L2_Flower"},{"stringId":"L3_Flower"}]},
       {"itemSpawnTime":600,"DropCountRange":{"min":2,"max":2}},
       {"itemSpawnTime":300,"DropCountRange":{"min":1,"max":1}}],
     "breakableSourceRewardDatas":[{"itemId":{"stringId":"L1_Tool"},"probability":1}]}]},
  {"categoryId":"Chest","items":[
    {"itemType":11,"itemId":"L1_Chest","itemName":"Chest","level":1,"rechargePercentageForAd":25,"totalStack":2,
     "rewardItemsAtBreakSource":[{"stringId":"L2_Tool"},{"stringId":"L1_Junk"}],
     "_staticSourceItemData":{"cooldownTime":300,"rechargeCost":{"rewardId":{"stringId":"Gem"},"quantity":20},
       "itemDatas":[{"itemId":{"stringId":"L1_Flower"},"quantity":2},{"itemId":{"stringId":"L1_Tool"},"quantity":1}]}},
    {"itemType":11,"itemId":"L1_Box","itemName":"Box","level":1,"totalStack":1,
     "rewardItemsAtBreakSource":[{"stringId":"L2_Tool"},{"stringId":"L1_Junk"}],
     "_staticSourceItemData":{"cooldownTime":300,"itemDatas":[{"itemId":{"stringId":"L1_Flower"},"quantity":1}]}},
    {"itemType":12,"itemId":"L1_Crate","itemName":"Crate","level":1,"totalStack":2,
     "_staticSourceItemData":{"cooldownTime":300,"itemDatas":[{"itemId":{"stringId":"L1_Flower"},"quantity":1}]}}]}],
  "sourceCategories":["Pot","Pouch","Chest"]})";

class StackedSourceSession : public BoardSession {
public:
    StackedSourceSession() {
        engine::Clock::Use(device);
        SyncClock();
    }
    ~StackedSourceSession() { engine::Clock::Use(nullptr); }

    /// A new game session over an empty store and a board of `rows` holding
    /// the given records (a saved board would win over them); `more` adds to
    /// the board's content before the board is built.
    void EnterWith(const std::vector<int>& rows, const std::map<int, std::string>& items,
                   const std::function<void(BoardContent&)>& more = {}) {
        session.reset();
        store = std::make_shared<WatchedStore>();
        engine::Prefs::Use(store);
        session = std::make_unique<WalletSession>();
        SyncClock();  // a new world clears the game clock's synchronisation
        engine::GameObject::Create("Discovery").AddComponent<DiscoveryHandler>();
        game::testing::GiveToastPictures(
            engine::GameObject::Create("Toasts").AddComponent<ToastMessageHandler>());
        content = MakeContent(rows, StartingBoard(rows, items));
        content.stackedSources =
            BoardItemsDataSO::Load(engine::ContentFile::FromText("Items/StackedSources", kStackedSources));
        if (more) more(content);
        engine::Instantiate(BoardBuilder::Make(content));
        BoardEntry::InitializeBoard();
    }

    /// Seconds on the board: the game clock and the frames together.
    void Pass(int seconds) {
        Away(seconds);
        RunFrames(60 * seconds + 1);
    }
    /// Seconds with the game closed: only the game clock moves.
    void Away(int seconds) {
        millis_ += static_cast<std::int64_t>(seconds) * 1000;
        device->SetMonotonicMillis(millis_);
    }
    static double Now() { return TimeExtensions::GetTotalSeconds(CustomTime::UtcNow()); }

    /// The ids on the board, cell by cell in row order.
    std::vector<std::string> Ids(int rows, int columns) {
        std::vector<std::string> ids;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                ids.push_back(ItemAt(r, c) == nullptr ? std::string() : ItemAt(r, c)->ItemId());
        return ids;
    }
    int Count(int rows, int columns, const std::string& id) {
        int count = 0;
        for (const std::string& each : Ids(rows, columns))
            count += each == id;
        return count;
    }

    std::shared_ptr<engine::FakeClock> device = std::make_shared<engine::FakeClock>(
        engine::DateTime(2024, 3, 10, 9, 0, 0, 0, engine::DateTimeKind::Utc));

private:
    /// The game clock reads 2024-03-10 08:00 UTC when the device clock reads 0.
    static void SyncClock() {
        CustomTime::startTime = engine::DateTime(2024, 3, 10, 8, 0, 0, 0, engine::DateTimeKind::Utc);
        CustomTime::startTick = 0;
    }

    std::int64_t millis_ = 0;
};

}  // namespace game::testing
