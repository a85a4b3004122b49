#include "game/MainGame/Gameplay/Items/BoardItemAdEffect.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/content/ContentFolder.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/Gameplay/Bubble/BubbleItem.h"
#include "game/MainGame/Gameplay/Items/Sources/NewSimpleSourceItem.h"
#include "tests/game/MainGame/Ad/AdRig.h"
#include "tests/game/MainGame/Gameplay/Items/Special/SpecialSession.h"

namespace game {
namespace {

// Flowers up to level 5 (a bubble of level 4 to 6 takes an ad) and the can's tool.
constexpr const char* kItems = R"({"categoryDataSOs":[
  {"categoryId":"Flower","items":[
    {"itemId":"L1_Flower","nextItemId":"L2_Flower","level":1},{"itemId":"L2_Flower","nextItemId":"L3_Flower","level":2},
    {"itemId":"L3_Flower","nextItemId":"L4_Flower","level":3},{"itemId":"L4_Flower","nextItemId":"L5_Flower","level":4},
    {"itemId":"L5_Flower","level":5}]},
  {"categoryId":"Tool","items":[{"itemId":"L1_Tool","level":1}]}]})";
constexpr const char* kApplied = "applied the BoardItem reward of an ad watched before the game closed";

/// The board's ad paths: a bubble burst by an ad and a resting source's ad
/// cut, each ending with the ad closed after its reward, closed before it,
/// or the game killed between the reward and the close.
class BoardItemAdEffectTest : public ::testing::Test {
protected:
    BoardItemAdEffectTest() {
        engine::ContentFolder::SetRoot(std::string(BLOOMVALE_SOURCE_DIR) + "/content");  // the price table
        t.itemsText = kItems;
    }
    ~BoardItemAdEffectTest() override {
        ads.reset();
        engine::ContentFolder::SetRoot(contentRoot_);
    }
    void Enter() {
        ads.reset();
        t.Enter({{0, testing::Record("L1_Can", 17)}}, true);
    }
    void StartAds(bool early) {
        engine::SimulatedAdNetworkSettings settings = testing::AdRig::Quick();
        settings.watchSeconds = 1.0;
        ads.emplace(settings);
        ads->network->holdUntilClosed = true;
        if (early) ads->network->ScriptNext(engine::SimulatedAdOutcome::CloseEarly);
        t.Pass(0.3);  // the ads load
    }

    std::filesystem::path contentRoot_ = engine::ContentFolder::DefaultRoot();
    testing::SpecialSession t;
    std::optional<testing::AdRig> ads;
};

TEST_F(BoardItemAdEffectTest, AnItemsAdIsGivenOnceAtTheCloseOrAtTheNextBoardLoadAndNeverUnearned) {
    struct Path {
        const char* name;
        std::function<BaseItem*(testing::SpecialSession&)> make;  // the item, saved on the board
        std::function<void(BaseItem&)> press;                     // its ad button
        std::function<bool(testing::SpecialSession&)> given;      // the ad's work is done
    } paths[] = {
        {"bubble",
         [](testing::SpecialSession& s) -> BaseItem* {
             BaseItem* bubble =
                 s.s.board().GenerateItemByType("L5_Flower", ItemType::Bubble, s.s.CellAt(1, 0));
             s.s.board().SaveBoardData();
             return bubble;
         },
         [](BaseItem& item) { dynamic_cast<BubbleItem&>(item).AdButtonClick(); },
         [](testing::SpecialSession& s) {
             BaseItem* item = s.s.ItemAt(1, 0);
             return item != nullptr && item->ItemType() == ItemType::Simple && item->ItemId() == "L5_Flower";
         }},
        {"resting source",
         [](testing::SpecialSession& s) -> BaseItem* {
             auto* can = s.At<NewSimpleSourceItem>(0, 0);
             for (int tap = 0; tap < 3; ++tap)
                 can->OnPointerSecondClick();
             return can;
         },
         // The bar offers it only under the shipped caps; the button's own press is the same request.
         [](BaseItem& item) { dynamic_cast<NewSimpleSourceItem&>(item).OnAdButtonClick(); },
         [](testing::SpecialSession& s) {
             auto* can = s.At<NewSimpleSourceItem>(0, 0);
             return can != nullptr && can->RemainingSeconds() <= 61.0f;  // half of its 120 s rest is gone
         }},
    };
    enum class End { Killed, Closed, ClosedEarly };
    for (const Path& path : paths) {
        for (End end : {End::Killed, End::Closed, End::ClosedEarly}) {
            SCOPED_TRACE(std::string(path.name) + " " + std::to_string(static_cast<int>(end)));
            engine::Prefs::DeleteAll();
            Enter();
            StartAds(end == End::ClosedEarly);
            BaseItem* item = path.make(t);
            ASSERT_NE(item, nullptr);
            t.Select(item);
            path.press(*item);
            t.Pass(end == End::ClosedEarly ? 1.5 : 1.2);
            ASSERT_FALSE(path.given(t));  // not before the close
            EXPECT_EQ(engine::Prefs::HasKey(PrefsKeys::PENDING_AD_EFFECTS), end != End::ClosedEarly);
            if (end == End::Closed) {
                ads->network->Close();
                t.Pass(0.6);
                EXPECT_TRUE(path.given(t));
                EXPECT_FALSE(engine::Prefs::HasKey(PrefsKeys::PENDING_AD_EFFECTS));
            }
            engine::LogCapture first;
            Enter();  // killed here in the first case: the next start
            t.Pass(0.6);
            EXPECT_EQ(first.Contains(engine::LogLevel::Info, kApplied), end == End::Killed);
            // (A reloaded resting can starts its step again: what a close gave it is not looked at here.)
            if (end != End::Closed) {
                EXPECT_EQ(path.given(t), end == End::Killed);
            }
            EXPECT_FALSE(engine::Prefs::HasKey(PrefsKeys::PENDING_AD_EFFECTS));
            engine::LogCapture second;
            Enter();
            t.Pass(0.6);
            EXPECT_FALSE(second.Contains(engine::LogLevel::Info, kApplied));  // once
        }
    }
}

TEST_F(BoardItemAdEffectTest, AKeptAdForAnItemNoLongerOnItsCellIsDroppedWithAWarning) {
    Enter();
    engine::Prefs::SetString(PrefsKeys::PENDING_AD_EFFECTS,
                             R"([{"feature":"BoardItem","key":"0:L9_Gone","adId":"x"},)"
                             R"({"feature":"BoardItem","key":"zero:L1_Can","adId":"y"}])");
    engine::LogCapture log;
    Enter();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "board item 0:L9_Gone"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "board item zero:L1_Can"));
    EXPECT_FALSE(engine::Prefs::HasKey(PrefsKeys::PENDING_AD_EFFECTS));
}

}  // namespace
}  // namespace game
