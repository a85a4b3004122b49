/*
 * Follows rewards and payments as they fly across the screen, from the factory call to the
 * completion callback. Most checks start a flight through the factory, find the flight component
 * in the world, and advance the engine by sums of the factory's own timing content, so they hold
 * when those timings change. Landing effects are observed through counter listeners and a journal
 * that records their order. The last tests cover the errors raised for event tokens without a view
 * and for content with broken timings.
 */
#include "game/MainGame/FX/FxItemFactory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentFolder.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/FX/CurrencyCollectAnimation.h"
#include "game/MainGame/FX/ItemCollectionFx.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UI/UIRewardUpdater.h"
#include "tests/game/MainGame/UI/TopBar/TopBarSession.h"

namespace game::testing {
namespace {

// A counter that writes each wobble into a shared journal.
class JournalBar final : public TopBarElement {
public:
    // Must be set before the first wobble, because PlayWobbleAnimation writes straight through it.
    std::vector<std::string>* journal = nullptr;
    void PlayWobbleAnimation() override { journal->push_back("wobble"); }
};

class FxItemFactoryTest : public ::testing::Test {
protected:
    FxItemFactoryTest() {
        engine::Prefs::Use(nullptr);
        // The session member is complete before this body runs, so its bar can be initialised
        // here, and the factory is fetched after that.
        session.bar->Init();
        factory = FxItemFactory::Instance();
    }
    ~FxItemFactoryTest() override { engine::Prefs::Use(nullptr); }

    void Advance(double seconds) { session.game.save.engine.Advance(seconds); }
    void RunFrames(int count) { session.game.save.engine.RunFrames(count); }
    // Counts the icons that still exist and are active. An icon's reference can turn null during
    // the flight, so that is tested before its object is touched.
    static int Shown(const CurrencyCollectAnimation& flight) {
        int shown = 0;
        for (const auto& icon : flight.Images())
            if (icon.Get() != nullptr && icon.Get()->gameObject().activeSelf()) ++shown;
        return shown;
    }

    TopBarSession session;
    FxItemFactory* factory = nullptr;
};

TEST_F(FxItemFactoryTest, AFlightLaunchesAtMostFiveIconsAndCompletesOneSecondAfterItsLastLaunch) {
    struct Case {
        int quantity;
        int icons;
    };
    // Seven is cut down to five icons and three stays three. Zero launches nothing, yet it still
    // has to report completion.
    for (Case c : {Case{7, 5}, Case{3, 3}, Case{0, 0}}) {
        SCOPED_TRACE(c.quantity);
        bool done = false;
        factory->PlayRewardCollectionEffect(RewardData(ComponentId("Coin"), c.quantity), {100, 100, 0},
                                            [&] { done = true; });
        auto flights = session.game.save.engine.world().FindObjectsOfType<CurrencyCollectAnimation>(true);
        ASSERT_EQ(flights.size(), 1u);
        EXPECT_EQ(flights[0]->Count(), c.icons);
        EXPECT_EQ(Shown(*flights[0]), c.icons);
        const CurrencyFlightContent& timing = factory->content.currencyFlight;
        // The wait before the launches, one gap for each icon, then one second. Without icons this
        // shrinks to itemCollectDelay + 1.0. The two advances below probe 0.05 s on either side of
        // this moment.
        const double end = timing.itemCollectDelay + c.icons * timing.itemMoveDelay + 1.0;
        Advance(end - 0.05);
        EXPECT_FALSE(done);
        Advance(0.1);
        EXPECT_TRUE(done);
        // One more frame lets the finished flight disappear, so the next case again finds exactly
        // one in the world.
        RunFrames(1);
        EXPECT_EQ(FxItemFactory::RunningCount(), 0);  // gone with its icons
    }
}

TEST_F(FxItemFactoryTest, EachLandingPlaysTheBurstThenPushesTheCounterThenWobbles) {
    std::vector<std::string> journal;
    engine::GameObject& object = engine::GameObject::Create("EnergyBar");
    object.AddComponent<engine::RectTransform>();
    JournalBar& energy = object.AddComponent<JournalBar>();
    energy.journal = &journal;
    // Put in place before the flight starts, so that its landings wobble this bar.
    session.bar->energyBar = &energy;
    factory->PlayRewardCollectionEffect(RewardData(ComponentId("Energy"), 2), {100, 100, 0}, {});
    CurrencyCollectAnimation* flight =
        session.game.save.engine.world().FindObjectsOfType<CurrencyCollectAnimation>(true).front();
    // A burst makes no journal entry of its own, so the counter's listener looks for a playing
    // particle system at the moment it is called. Finding one shows that the burst started before
    // the counter was pushed.
    UIRewardUpdater::Instance()->RegisterOnRewardChangeAction("Energy", this, [&](int value) {
        bool bursting = false;
        for (auto* burst : flight->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
            bursting = bursting || burst->IsPlaying();
        journal.push_back(bursting ? "burst" : "no burst");
        journal.push_back("counter " + std::to_string(value));
    });
    Advance(0.1);
    EXPECT_TRUE(journal.empty());  // nothing lands while the icons spread
    Advance(2.0);
    // Both landings push this same value, the amount in the wallet, and not a running count of the
    // icons landed so far.
    const std::string amount = std::to_string(DataManager::Instance()->GetRewardValue("Energy"));
    EXPECT_EQ(journal, (std::vector<std::string>{"burst", "counter " + amount, "wobble", "burst",
                                                 "counter " + amount, "wobble"}));
    // The listener refers to the local journal and flight, so it has to be removed before they go
    // out of scope.
    UIRewardUpdater::Instance()->DeregisterOnRewardChangeAction("Energy", this);
}

TEST_F(FxItemFactoryTest, TheIdChoosesTheIconsTheSoundAndTheBarThatWobbles) {
    struct Case {
        const char* id;
        SoundType sound;
        TopBarElement* bar;
    };
    TopBar& bar = *session.bar;
    // Sound and bar are chosen independently: Energy has a bar but no sound, and Note has neither.
    for (Case c :
         {Case{"Coin", SoundType::CoinCollect, bar.coinBar.Get()},
          Case{"Gem", SoundType::GemCollect, bar.gemBar.Get()},
          Case{"XP Point", SoundType::HatCollect, bar.xpBar.Get()},
          Case{"Energy", SoundType::None, bar.energyBar.Get()}, Case{"Note", SoundType::None, nullptr}}) {
        SCOPED_TRACE(c.id);
        CurrencyCollectAnimation* flight =
            factory->PlayCurrencyCollectAnimation(c.id, {0, 0, 0}, 2, true, 0.5f, {});
        EXPECT_EQ(flight->CurrencySound(), c.sound);
        EXPECT_EQ(flight->WobbleBar(), c.bar);
        ASSERT_FALSE(flight->Images().empty());
        EXPECT_EQ(flight->Images()[0].Get()->sprite()->Name(), c.id);
    }
    // The capture has to exist before the flight starts in order to hold what is logged during it.
    engine::LogCapture log;
    factory->PlayCurrencyCollectAnimation("HalloweenToken", {0, 0, 0}, 1, true, 0.5f, {});
    Advance(2.0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Animation For HalloweenToken"));
}

TEST_F(FxItemFactoryTest, APaymentLowersTheCounterAsItsFirstIconLeavesAndCompletesAfterTheFlight) {
    std::vector<int> shown;
    UIRewardUpdater::Instance()->RegisterOnRewardChangeAction("Coin", this,
                                                              [&](int value) { shown.push_back(value); });
    engine::GameObject& target = engine::GameObject::Create("TaskButton");
    target.AddComponent<engine::RectTransform>();
    target.transform().SetPosition({270, 200, 0});
    // The wallet is charged before the flight begins, so left is the balance after the payment.
    // The flight shows that balance and does not do the subtraction.
    DataManager::Instance()->AddRewardValue("Coin", -10, true);
    const int left = DataManager::Instance()->GetRewardValue("Coin");
    bool done = false;
    CurrencyCollectAnimation* flight =
        factory->PlayCurrencyDeductAnimation("Coin", &target, 5, true, 0.5f, [&] { done = true; });
    EXPECT_TRUE(flight->IsReversed());
    EXPECT_EQ(flight->CurrencySound(), SoundType::CoinCollect);
    // Drops the values reported up to here, so that front() below is the first one pushed by the
    // flight itself.
    shown.clear();
    const CurrencyFlightContent& timing = factory->content.currencyFlight;
    Advance(timing.itemCollectDelay + 0.02);
    ASSERT_FALSE(shown.empty());  // the first icon has left
    EXPECT_EQ(shown.front(), left);
    EXPECT_FALSE(done);
    // Together the two advances make itemCollectDelay + 5 x itemMoveDelay + 1.0 plus 0.02 s, just
    // past the end worked out for collecting flights of five icons.
    Advance(5 * timing.itemMoveDelay + 1.0);
    EXPECT_TRUE(done);
    // One push for each icon, although the first already showed the full payment.
    EXPECT_EQ(shown.size(), 5u);
    UIRewardUpdater::Instance()->DeregisterOnRewardChangeAction("Coin", this);
}

TEST_F(FxItemFactoryTest, AnItemRewardFliesOnePictureAndTheArrayFormCompletesOnceAfterAll) {
    int completed = 0;
    factory->PlayRewardCollectionEffect(
        std::vector<RewardData>{RewardData(ComponentId("L1_Flower"), 3), RewardData(ComponentId("Gem"), 2)},
        {100, 100, 0}, [&] { ++completed; });
    // Three flowers still make one picture, since the quantity of an item does not multiply it.
    // The gems travel as a currency flight beside it.
    EXPECT_EQ(session.game.save.engine.world().FindObjectsOfType<ItemCollectionFx>(true).size(), 1u);
    Advance(4.0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(FxItemFactory::RunningCount(), 0);

    // The count stays at 1 from the first list. A caller that waits for completion has to deal
    // with an empty list itself.
    factory->PlayRewardCollectionEffect(std::vector<RewardData>{}, {0, 0, 0}, [&] { ++completed; });
    Advance(2.0);
    EXPECT_EQ(completed, 1);  // an empty list never completes
}

TEST_F(FxItemFactoryTest, EventTokensWithoutTheirViewRaiseNamingTheView) {
    // The inner catch checks the message and throws again, so EXPECT_THROW still sees the
    // exception, and it also fails when nothing is thrown.
    EXPECT_THROW(
        {
            try {
                FxItemFactory::GetEventMiniViewTransform("OtherToken");
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "Event Mini view not found for OtherToken");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_THROW(FxItemFactory::GetEventButtonTransform("OtherToken"), std::runtime_error);
    // A known token without its view up lands where it started.
    EXPECT_EQ(FxItemFactory::GetEventButtonTransform("HalloweenToken"), nullptr);
}

TEST(FlightContentTest, TheShippedFlightsLoadAndBrokenTimingsNameTheirField) {
    // The file is read from the source tree, so the build has to define BLOOMVALE_SOURCE_DIR.
    EXPECT_NO_THROW(
        FlightContent::Load(engine::ContentFolder(std::filesystem::path(BLOOMVALE_SOURCE_DIR) / "content")
                                .Open(FlightContent::kContentFile)));
    struct Case {
        const char* json;
        const char* field;
    };
    // The third and fourth cases set two timings that conflict only as a pair, and the message
    // must name the one listed as the field: moveSpeed in one, itemCollectDelay in the other.
    for (Case c :
         {Case{R"({"currencyFlight": {"iconCount": 4}})", "currencyFlight.iconCount"},
          Case{R"({"currencyFlight": {"burstCount": 5}})", "currencyFlight.burstCount"},
          Case{R"({"currencyFlight": {"moveSpeed": 0.5, "itemMoveDelay": 0.5}})", "currencyFlight.moveSpeed"},
          Case{R"({"currencyFlight": {"spredSpeed": 2, "itemCollectDelay": 0.4}})",
               "currencyFlight.itemCollectDelay"},
          Case{R"({"reverseMid1": [0.5, 1.5]})", "reverseMid1"}}) {
        SCOPED_TRACE(c.json);
        try {
            FlightContent::Load(engine::ContentFile::FromText("FX/RewardFlights", c.json));
            // Reached when Load accepts the broken text, which would otherwise pass unnoticed.
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("FX/RewardFlights"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace game::testing
