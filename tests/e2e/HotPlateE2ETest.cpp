#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/RemoteConfigService.h"
#include "game/MainGame/Ad/AdController.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateManager.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateView.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Shop/ShopView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UnlockFeature/UnlockFeature.h"
#include "tests/e2e/LiveEventRun.h"

namespace {

using game::HotPlateManager;

constexpr const char* kButton = "GameplayCanvas/HomePanel/LiveEventColumn/Content/HotPlateButton";
constexpr const char* kStart = "GameplayCanvas/HotPlateStartView/Panel/";
constexpr const char* kOver = "GameplayCanvas/HotPlateGameOverView";
constexpr const char* kPlate1 = "GameplayCanvas/HotPlateView/Panel/Plates/TopPlates/Plate1";

/// The whole game in-process with Hot Plate switched on from level 1 by the
/// remote configuration (2 tickets or 15 gems a paid game, one HotPlate ad an
/// hour), after the first start's record has had a moment to pass.
class HotPlateE2ETest : public LiveEventRun {
protected:
    HotPlateE2ETest()
        : LiveEventRun(
              {{"hotplateconfig",
                R"({"isEnable":true,"unlockAtLevel":1,"replayTicketPrice":2,"replayGemPrice":15,"dayResetHour":6,"gemRevivePriceList":[10,20,40]})"},
               {"adcontrollerconfig",
                R"({"isEnable":true,"AdDataList":[{"adLocation":5,"AdCount":1,"TimePeriodInMin":60}]})"}}) {
        options.clock = "2024-05-06T09:00:00Z";
        Start();
    }

    void OpenFromHome() {
        TapPath(kButton);
        harness->RunGameSeconds(1.0);
        ASSERT_TRUE(Active(std::string(kStart) + "CloseButton"));
    }
    void CloseView() {
        TapPath(std::string(kStart) + "CloseButton");
        harness->RunGameSeconds(1.0);
        ASSERT_FALSE(Active("GameplayCanvas/HotPlateView"));
    }
    /// The next pick of an ordinary round meets the fish.
    void PickTheFish() {
        Game().hotPlateCurrentData.fishCount = Game().hotPlateDataSO->maxFishCount;
        TapPath(kPlate1);
        harness->RunGameSeconds(1.0);
        ASSERT_TRUE(Active(kOver));
    }
    static HotPlateManager& Game() { return *HotPlateManager::Instance(); }
    static game::DataManager& Wallet() { return *game::DataManager::Instance(); }
};

TEST_F(HotPlateE2ETest, TheStartViewOffersTheFreeGameElseTicketsElseGemsAndShortGemsOpenTheShop) {
    EXPECT_TRUE(Active(std::string(kButton) + "/FreeText"));
    OpenFromHome();
    EXPECT_TRUE(Active(std::string(kStart) + "FreeButton"));
    EXPECT_FALSE(Active(std::string(kStart) + "TicketButton"));
    EXPECT_FALSE(Active(std::string(kStart) + "GemButton"));
    EXPECT_FALSE(Active(std::string(kStart) + "Timer"));
    TapPath(std::string(kStart) + "FreeButton");
    harness->RunGameSeconds(1.0);
    EXPECT_TRUE(Game().IsPlaying());
    EXPECT_FALSE(Active(std::string(kStart) + "FreeButton"));
    game::GameplayUIManager::GetView<game::HotPlateView>()->HideView();  // leaves the game unpaid
    harness->RunGameSeconds(1.0);
    EXPECT_FALSE(Game().IsPlaying());
    EXPECT_TRUE(Active(std::string(kButton) + "/Timer"));

    // One ticket short of the price: the gem game, with the countdown to the free one.
    Wallet().AddRewardValue("HotPlateTicket", 1, true);
    OpenFromHome();
    EXPECT_TRUE(Active(std::string(kStart) + "Timer"));
    EXPECT_FALSE(Active(std::string(kStart) + "FreeButton"));
    EXPECT_TRUE(Active(std::string(kStart) + "GemButton"));
    EXPECT_FALSE(Active(std::string(kStart) + "TicketButton"));
    CloseView();

    // Exactly the price: the ticket game, paid as it starts, with its safe rounds.
    Wallet().AddRewardValue("HotPlateTicket", 1, true);
    OpenFromHome();
    EXPECT_TRUE(Active(std::string(kStart) + "TicketButton"));
    EXPECT_FALSE(Active(std::string(kStart) + "GemButton"));
    TapPath(std::string(kStart) + "TicketButton");
    harness->RunGameSeconds(1.0);
    EXPECT_EQ(Wallet().GetRewardValue("HotPlateTicket"), 0);
    EXPECT_TRUE(Game().IsPlaying());
    EXPECT_EQ(Game().hotPlateCurrentData.safeRoundCount, 2);
    game::GameplayUIManager::GetView<game::HotPlateView>()->HideView();
    harness->RunGameSeconds(1.0);

    // Too few gems for a gem game: the shop (open from its level) shows its gems and no game starts.
    game::DataManager::SetExperienceLevel(game::UnlockFeature::GetUnlockLevel(game::UNLOCK_TYPE::SHOP_META));
    Wallet().AddRewardValue("Gem", 14 - Wallet().GetRewardValue("Gem"), true);
    OpenFromHome();
    TapPath(std::string(kStart) + "GemButton");
    harness->RunGameSeconds(1.0);
    EXPECT_TRUE(game::GameplayUIManager::GetView<game::ShopView>()->IsActive());
    EXPECT_FALSE(Game().IsPlaying());
    EXPECT_EQ(Wallet().GetRewardValue("Gem"), 14);
}

TEST_F(HotPlateE2ETest, TheAdReviveShowsWhileTheCapAllowsAndAGiveUpCanStillGoBackToTheRevives) {
    OpenFromHome();
    TapPath(std::string(kStart) + "FreeButton");
    harness->RunGameSeconds(1.0);
    PickTheFish();
    ASSERT_TRUE(Active(std::string(kOver) + "/Panel/AdReviveButton"));
    TapPath(std::string(kOver) + "/Panel/AdReviveButton");
    ASSERT_TRUE(Active("AdOverlayCanvas/SimulatedAd"));
    harness->RunGameSeconds(5.5);
    TapPath("AdOverlayCanvas/SimulatedAd/CloseButton");
    harness->RunGameSeconds(1.0);
    EXPECT_FALSE(Active(kOver));
    EXPECT_EQ(Game().hotPlateCurrentData.adReviveCount, 1);
    EXPECT_EQ(Game().hotPlateCurrentData.fishCount, 0);
    EXPECT_FALSE(game::AdController::Instance()->IsAdAvailable(game::AdLocation::HotPlate));

    // The revived round pays the second pick and the game goes on to round 2.
    TapPath("GameplayCanvas/HotPlateView/Panel/Plates/TopPlates/Plate2");
    harness->RunGameSeconds(4.0);
    ASSERT_EQ(Game().hotPlateCurrentData.roundNumber, 2);
    const int coins = Wallet().GetRewardValue("Coin"), gems = Wallet().GetRewardValue("Gem");
    PickTheFish();
    EXPECT_FALSE(Active(std::string(kOver) + "/Panel/AdReviveButton"));  // the hour's one ad is spent
    TapPath(std::string(kOver) + "/Panel/GiveUpButton");
    harness->RunGameSeconds(1.0);
    ASSERT_TRUE(Active("GameplayCanvas/HotPlateConfirmCloseView"));
    TapPath("GameplayCanvas/HotPlateConfirmCloseView/Panel/ContinueButton");
    harness->RunGameSeconds(1.0);
    EXPECT_TRUE(Active(std::string(kOver) + "/Panel/PlayOnButton"));
    TapPath(std::string(kOver) + "/Panel/GiveUpButton");
    harness->RunGameSeconds(1.0);
    TapPath("GameplayCanvas/HotPlateConfirmCloseView/Panel/ExitButton");
    harness->RunGameSeconds(1.0);
    EXPECT_FALSE(Active("GameplayCanvas/HotPlateView"));
    EXPECT_FALSE(Game().IsPlaying());
    EXPECT_EQ(Wallet().GetRewardValue("Coin"), coins);  // given up: nothing collected is paid
    EXPECT_EQ(Wallet().GetRewardValue("Gem"), gems);
}

}  // namespace
