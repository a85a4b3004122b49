#include "game/MainGame/Gameplay/Items/SkipAdOffer.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "game/MainGame/Ad/AdController.h"
#include "game/MainGame/Gameplay/Items/Sources/AutomaticStaticSourceItem.h"
#include "game/MainGame/Gameplay/Items/Sources/BreakableSourceItem.h"
#include "game/MainGame/Gameplay/Items/Sources/NewSimpleSourceItem.h"
#include "game/MainGame/Gameplay/Items/Sources/SimpleSourceItem.h"
#include "game/MainGame/Gameplay/Items/Sources/StaticSimpleSourceItem.h"
#include "game/MainGame/Gameplay/Items/Special/SpecialItem.h"
#include "game/MainGame/Gameplay/Items/Special/SpecialItemDataSO.h"
#include "game/MainGame/Gameplay/Items/Special/TimerSpecialItem.h"
#include "tests/game/MainGame/Ad/AdRig.h"
#include "tests/game/MainGame/Gameplay/Items/Sources/SourceSession.h"
#include "tests/game/MainGame/Gameplay/Items/Sources/StackedSourceSession.h"

namespace game {
namespace {

constexpr int kRow = Cell::kRowFactor;

// L1_Hive: automatic, three drops a stack, rests 600 s (20 gems, 50 % off an ad).
// L1_Casket: a special chest behind a 3600 s unlock (20 gems, no ad).
// L1_Tea: a timer-special chest of 3600 s (20 gems, 25 % off an ad).
constexpr const char* kAutomatic = R"({"categoryDataSOs":[{"categoryId":"Hive","items":[
  {"itemType":13,"itemId":"L1_Hive","itemName":"Hive","level":1,"itemSpwanTime":0.5,
   "rechargePercentageForAd":50,"totalStack":3,
   "_staticSourceItemData":{"cooldownTime":600,"rechargeCost":{"rewardId":{"stringId":"Gem"},"quantity":20},
     "itemDatas":[{"itemId":{"stringId":"L1_Flower"},"quantity":3}]}}]}]})";
constexpr const char* kChests = R"({"categoryDataSOs":[
  {"categoryId":"Casket","items":[{"itemType":5,"itemId":"L1_Casket","isTimerItem":true,"CoolDownTime":3600,
    "unlockCost":{"rewardId":{"stringId":"Gem"},"quantity":20},
    "specialItemData":[{"items":[{"itemId":{"stringId":"L1_Flower"},"quantity":2}]}]}]},
  {"categoryId":"Tea","items":[{"itemType":7,"itemId":"L1_Tea","CoolDownTime":3600,"typeForInfo":"tea chest",
    "unlockCost":{"rewardId":{"stringId":"Gem"},"quantity":20},"rechargePercentageForAd":25,"canUnlockByAd":true,
    "itemDatas":[{"itemId":{"stringId":"L1_Flower"},"quantity":2}]}]}]})";

/// Every kind that rests or unlocks, one at a time in the middle of a 5 x 3
/// board (its neighbours free), on the stacked sources' still clock, with
/// every source and chest set the board knows.
class SkipAdOfferTest : public ::testing::Test {
protected:
    struct Kind {
        const char* name;
        std::string record;
        std::function<void(SkipAdOfferTest&)> rest;  // play that starts the wait
        int price;                                   // gems to skip it at its start
        bool ad;                                     // an ad is offered while the caps allow it
        bool adWithCapsOff;                          // ... and also while the caps are off
        int cut;                                     // seconds one ad takes off
        bool resumesInFull;                          // the energy source restarts its step
        bool rechargeView = true;                    // the bar says "Wait While Source is Recharging..."
        bool resumesOnFocus = true;                  // the background counts (the breakable: only storage)
    };

    /// A new game session (the ad caps as given) and a board entry with record in the middle.
    void Enter(const std::string& record, bool capsOn = false, int adsLeft = 0) {
        s.EnterWith({3, 3, 3, 3, 3}, {{1 + kRow, record}}, [](BoardContent& content) {
            content.sources = testing::SourceSet();
            content.specials =
                BoardItemsDataSO::Load(engine::ContentFile::FromText("Items/SpecialSources", kAutomatic));
            content.specialItems =
                SpecialItemDataSO::LoadSet(engine::ContentFile::FromText("Items/SpecialItems", kChests));
        });
        // In the new world: the sources' cap allows adsLeft ads an hour.
        AdController& caps = engine::GameObject::Create("AdController").AddComponent<AdController>();
        caps.IsActive = capsOn;
        caps.AdDatas = {{AdLocation::SourceCooldown, adsLeft, 60}};
        s.RunFrames(1);
    }
    BaseItem* Item() { return s.ItemAt(1, 1); }
    template <class T>
    T* As() {
        return dynamic_cast<T*>(Item());
    }
    void Tap(int times) {
        for (int i = 0; i < times; ++i)
            dynamic_cast<IPointerSecondClick*>(Item())->OnPointerSecondClick();
    }
    MiniInfoView& Bar() {
        s.frame().SetSelectedFrame(Item());
        return s.bar();
    }
    bool Waiting() { return Bar().TimerShown() && Bar().CostShown(); }
    int Gems() { return s.session->wallet->GetRewardValue("Gem"); }
    void BackgroundFor(int seconds) {
        engine::World& world = s.session->engine.world();
        world.SendApplicationFocus(false);
        world.SendApplicationPause(true);
        s.Away(seconds);
        world.SendApplicationPause(false);
        world.SendApplicationFocus(true);
    }
    void StoredFor(int seconds) {
        IStorageItem* item = dynamic_cast<IStorageItem*>(Item());
        item->OnEnterStorage();
        s.Away(seconds);
        item->OnExitStorage();
    }

    static std::vector<Kind> Kinds() {
        return {
            {"energy", testing::Record("L1_Can", 17), [](SkipAdOfferTest& t) { t.Tap(3); }, 20, true, false,
             60, true},
            {"stacked", testing::Record("L1_Pot", 2), [](SkipAdOfferTest& t) { t.Tap(10); }, 5, true, true,
             60, false},
            {"breakable", testing::Record("L1_Pouch", 10), [](SkipAdOfferTest& t) { t.Tap(3); }, 10, false,
             false, 0, false, true, false},
            {"static", testing::Record("L1_Chest", 11), [](SkipAdOfferTest& t) { t.Tap(3); }, 20, true, false,
             75, false},
            {"automatic", testing::Record("L1_Hive", 13), [](SkipAdOfferTest& t) { t.s.Pass(4); }, 20, true,
             false, 300, false},
            {"special", testing::Record("L1_Casket", 5),
             [](SkipAdOfferTest& t) { t.As<SpecialItem>()->StartTimerCoroutine(); }, 20, false, false, 0,
             false, false},
            {"timer-special", testing::Record("L1_Tea", 7),
             [](SkipAdOfferTest& t) { t.As<TimerSpecialItem>()->StartTimerCoroutine(); }, 20, true, true, 900,
             false},
        };
    }

    testing::StackedSourceSession s;
};

TEST_F(SkipAdOfferTest, EveryWaitingKindShowsItsCountdownSkipAndAdOnTheBar) {
    for (bool capsOn : {false, true}) {
        for (const Kind& kind : Kinds()) {
            SCOPED_TRACE(std::string(kind.name) + (capsOn ? ", caps on" : ", caps off"));
            Enter(kind.record, capsOn, 5);
            ASSERT_NE(Item(), nullptr);
            EXPECT_FALSE(Waiting());
            kind.rest(*this);
            ASSERT_TRUE(Waiting());
            if (kind.rechargeView) {
                EXPECT_EQ(Bar().Description(), "Wait While Source is Recharging...");
            }
            EXPECT_GT(Bar().TimerSeconds(), 0);
            EXPECT_EQ(Bar().CostLabel(), std::to_string(kind.price) + " Gem");  // the gem icon
            EXPECT_EQ(Bar().AdShown(), capsOn ? kind.ad : kind.adWithCapsOff);
        }
    }
}

TEST_F(SkipAdOfferTest, AWaitGoesOnFromItsSavedStartAfterTheStorageOrTheBackground) {
    for (bool background : {false, true}) {
        for (const Kind& kind : Kinds()) {
            if (background && !kind.resumesOnFocus) continue;
            SCOPED_TRACE(std::string(kind.name) + (background ? ", background" : ", storage"));
            Enter(kind.record);
            kind.rest(*this);
            const int before = Bar().TimerSeconds();
            if (background) {
                BackgroundFor(20);
            } else {
                StoredFor(20);
            }
            ASSERT_TRUE(Waiting());
            EXPECT_NEAR(Bar().TimerSeconds(), kind.resumesInFull ? before : before - 20, 1);
            s.Pass(1);  // and it counts on
            EXPECT_NEAR(Bar().TimerSeconds(), (kind.resumesInFull ? before : before - 20) - 1, 1);
        }
    }
}

TEST_F(SkipAdOfferTest, TheSkipButtonPaysItsPriceAndEndsTheWait) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        Enter(kind.record);
        kind.rest(*this);
        const int gems = Gems();
        Bar().PressCost();
        EXPECT_EQ(Gems(), gems - kind.price);
        s.RunFrames(2);
        EXPECT_FALSE(Waiting());
        EXPECT_FALSE(Bar().TimerShown());
    }
}

TEST_F(SkipAdOfferTest, ASkipTheWalletCannotPayLeavesTheWaitAsItWas) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        Enter(kind.record);
        kind.rest(*this);
        s.session->wallet->SubtractRewardValue("Gem", Gems(), false);
        const int before = Bar().TimerSeconds();
        Bar().PressCost();
        EXPECT_TRUE(Waiting());
        EXPECT_EQ(Bar().TimerSeconds(), before);
    }
}

TEST_F(SkipAdOfferTest, AWatchedAdCutsItsShareOffTheWait) {
    for (const Kind& kind : Kinds()) {
        if (!kind.ad) continue;
        SCOPED_TRACE(kind.name);
        Enter(kind.record, true, 1);
        kind.rest(*this);
        testing::AdRig ads(testing::AdRig::Quick());
        s.Pass(1);  // the ads load
        const int before = Bar().TimerSeconds();
        const int gems = Gems();
        Bar().PressAd();
        s.Pass(1);  // shown, paid and closed
        ASSERT_TRUE(Waiting());
        EXPECT_NEAR(Bar().TimerSeconds(), before - kind.cut, 1);
        EXPECT_EQ(Gems(), gems);
        // The sources share one cap: the last ad is used up.
        if (std::string(kind.name) != "timer-special") {
            EXPECT_FALSE(Bar().AdShown());
        }
    }
}

}  // namespace
}  // namespace game
