#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/Prefs.h"
#include "engine/services/AdMediationService.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "game/MainGame/Ad/AdManager.h"
#include "game/MainGame/Ad/MediationAd.h"
#include "tests/e2e/GameRun.h"

namespace {

/// Puts in a simulated network whose consent flow fails or asks on its screen, before the game
/// starts on it.
template <bool kConsentFails, bool kConsentScreen>
struct InstalledNetwork {
    InstalledNetwork() {
        engine::SimulatedAdNetworkSettings settings;
        settings.consentFlowFails = kConsentFails;
        settings.consentScreen = kConsentScreen;
        network = std::make_shared<engine::SimulatedAdNetwork>(settings);
        engine::AdMediationService::Use(network);
    }
    std::shared_ptr<engine::SimulatedAdNetwork> network;
};
using FailingConsentNetwork = InstalledNetwork<true, false>;
using AskingConsentNetwork = InstalledNetwork<false, true>;

/// A fresh install whose ad network cannot show the consent flow.
class AdStartE2ETest : public FailingConsentNetwork, public GameRun {};

TEST_F(AdStartE2ETest, AFailingConsentFlowStillLetsTheGameReachTheHomeWithAds) {
    ASSERT_TRUE(RunUntil([this] { return Active("GameplayCanvas/HomePanel/PlayButton"); }));
    bool warned = false;
    for (const engine::LogEntry& entry : log.Entries())
        warned = warned || entry.text.find("the consent flow failed") != std::string::npos;
    EXPECT_TRUE(warned);
    EXPECT_FALSE(engine::Prefs::HasKey(game::MediationAd::CMP_PREFS_KEY));  // asked again next start
    harness->RunGameSeconds(1.0);
    ASSERT_NE(game::AdManager::Instance(), nullptr);
    EXPECT_TRUE(game::AdManager::Instance()->IsRewardVideoAvailable());
}

/// A fresh install whose ad network shows its consent screen.
class AdConsentE2ETest : public AskingConsentNetwork, public GameRun {};

TEST_F(AdConsentE2ETest, ThePlayerCanDeclineOnTheConsentScreenAndTheAnswerIsKept) {
    const std::string screen = "AdOverlayCanvas/SimulatedConsent";
    ASSERT_TRUE(RunUntil([&] { return Active(screen); }));
    harness->RunGameSeconds(1.0);
    EXPECT_TRUE(Active(screen));  // the game waits for the answer
    EXPECT_FALSE(Active("GameplayCanvas/HomePanel/PlayButton"));
    EXPECT_TRUE(harness->Screenshot(data / "ad-consent.png"));
    KeepShots(data.Path());
    TapPath(screen + "/Card/DeclineButton");
    ASSERT_TRUE(RunUntil([this] { return Active("GameplayCanvas/HomePanel/PlayButton"); }));
    EXPECT_FALSE(Active(screen));
    EXPECT_FALSE(network->HasUserConsent());
    EXPECT_EQ(engine::Prefs::GetInt(game::MediationAd::CMP_PREFS_KEY, 0), 1);  // not asked again
    EXPECT_FALSE(game::MediationAd::HasUserConsented());
    // Ads still play, only not chosen for the player.
    harness->RunGameSeconds(1.0);
    EXPECT_TRUE(game::AdManager::Instance()->IsRewardVideoAvailable());
}

}  // namespace
