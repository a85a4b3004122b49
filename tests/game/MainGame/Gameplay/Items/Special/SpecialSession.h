#pragma once
// A board over the board fixture's content with the chests: "L1_Pouch" (a
// special item costing energy, no timer, drop set 2 flowers and 1 tool),
// "L1_Chest" (a special item behind a 3600 s timer, 20 gems to skip) and
// "L1_Tea" (a timer-special chest of 3600 s, 20 gems to skip, 25 % off a
// watched ad, 2 flowers). The game clock and the frame clock move together
// through Pass, and a board entry can be repeated as a new game session.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock/Clocks.h"
#include "engine/content/ContentFile.h"
#include "game/MainGame/Gameplay/Items/Special/SpecialItemDataSO.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "tests/game/MainGame/FX/ToastPictures.h"
#include "tests/game/MainGame/Gameplay/Items/Sources/SourceSession.h"

namespace game::testing {

inline constexpr const char* kSpecials = R"({"categoryDataSOs":[
  {"categoryId":"Pouch","items":[{"itemType":5,"itemId":"L1_Pouch","description":"A pouch",
    "isEnergyConsumable":true,"specialItemData":[{"items":[
      {"itemId":{"stringId":"L1_Flower"},"quantity":2},{"itemId":{"stringId":"L1_Tool"},"quantity":1}]}]}]},
  {"categoryId":"Chest","items":[{"itemType":5,"itemId":"L1_Chest","isTimerItem":true,"CoolDownTime":3600,
    "unlockCost":{"rewardId":{"stringId":"Gem"},"quantity":20},
    "specialItemData":[{"items":[{"itemId":{"stringId":"L1_Flower"},"quantity":2}]}]}]},
  {"categoryId":"Tea","items":[{"itemType":7,"itemId":"L1_Tea","CoolDownTime":3600,"typeForInfo":"tea chest",
    "unlockCost":{"rewardId":{"stringId":"Gem"},"quantity":20},"rechargePercentageForAd":25,"canUnlockByAd":true,
    "itemDatas":[{"itemId":{"stringId":"L1_Flower"},"quantity":2}]}]}]})";

class SpecialSession {
public:
    SpecialSession() { engine::Clock::Use(device); }
    ~SpecialSession() {
        s.session.reset();
        engine::Clock::Use(nullptr);
    }

    /// A new game session and a board entry: row 0 of 3 x 5 cells holds the
    /// records (cell id to record), the rest is empty unless filled.
    void Enter(const std::map<int, std::string>& items, bool withSource = false) {
        s.session.reset();
        s.session = std::make_unique<WalletSession>();
        // The game clock reads 08:00 at the device's boot, whatever a restart cleared.
        CustomTime::startTime = engine::DateTime(2024, 3, 10, 8, 0, 0, 0, engine::DateTimeKind::Utc);
        CustomTime::startTick = 0;
        engine::GameObject::Create("Discovery").AddComponent<DiscoveryHandler>();
        game::testing::GiveToastPictures(
            engine::GameObject::Create("Toasts").AddComponent<ToastMessageHandler>());
        s.content = MakeContent({3, 3, 3, 3, 3}, StartingBoard({3, 3, 3, 3, 3}, items));
        if (!itemsText.empty())
            s.content.items =
                BoardItemsDataSO::Load(engine::ContentFile::FromText("Items/BoardItems", itemsText));
        s.content.specialItems =
            SpecialItemDataSO::LoadSet(engine::ContentFile::FromText("Items/SpecialItems", kSpecials));
        if (withSource) {
            s.content.sources = SourceSet();
            s.content.feederCategories = feeder;
        }
        engine::Instantiate(BoardBuilder::Make(s.content));
        BoardEntry::InitializeBoard();
    }

    /// Game time and frame time pass together.
    void Pass(double seconds) {
        millis_ += static_cast<std::int64_t>(seconds * 1000.0);
        device->SetMonotonicMillis(millis_);
        s.session->engine.Advance(seconds);
    }

    template <class T>
    T* At(int row, int column) {
        return dynamic_cast<T*>(s.ItemAt(row, column));
    }
    int Wallet(const char* id) { return s.session->wallet->GetRewardValue(id); }
    void Select(BaseItem* item) { s.frame().SetSelectedFrame(item); }

    BoardSession s;
    std::vector<SpecialItemSpawnFeederByEnergy::CategoryData> feeder;
    std::string itemsText;  // in place of the board fixture's items when set
    std::shared_ptr<engine::FakeClock> device = std::make_shared<engine::FakeClock>(
        engine::DateTime(2024, 3, 10, 9, 0, 0, 0, engine::DateTimeKind::Utc));

private:
    std::int64_t millis_ = 0;
};

}  // namespace game::testing
