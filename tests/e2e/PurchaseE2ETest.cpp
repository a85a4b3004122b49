/*
 * Plays purchases through the whole game, from a tap on a buy button to the credited reward and
 * the store's finished transaction. A test writes the remote records and the clock first, then
 * calls Start, which boots the game on the test's data folder; calling Start again plays a restart
 * on the same saves and store file. What must survive a restart is checked that way: credited
 * payments, purchase counts, sold-out windows and the days on which popups have opened. Waits are
 * in game seconds, which also move the game's clock.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/runner/Harness.h"
#include "engine/services/SimulatedStore.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/FX/ToastMessageAnimation.h"
#include "game/MainGame/IAPOffers/EnergyOffer.h"
#include "game/MainGame/IAPOffers/SuperChargeOfferHandler.h"
#include "game/MainGame/Managers/SceneManager.h"
#include "game/MainGame/Managers/StartupScene.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "game/MainGame/Progression/ExperienceLevelManager.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Shop/PurchaseFlow.h"
#include "game/MainGame/Systems/Energy/EnergyPurchaseView.h"
#include "game/MainGame/Systems/Energy/GameEnergyHandler.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "tests/e2e/GameRun.h"

namespace {

namespace fs = std::filesystem;

// Objects are found and tapped by their path in the scene, so moving or renaming one of them in
// the canvas means changing its path here too.
constexpr const char* kStarterView = "GameplayCanvas/StarterPackView";
constexpr const char* kStarterBuy = "GameplayCanvas/StarterPackView/Panel/Card0/BuyButton";
constexpr const char* kStarterButton = "GameplayCanvas/HomePanel/LiveEventColumn/Content/StarterPackButton";
constexpr int kStarterGems = 100;  // the starter card's gems, content/IAPOffers/IAPOffers.json

/// The whole game over a data folder that outlives each run, on a fixed
/// clock (1 May 2024, 08:00 UTC, moving with game time), with remote
/// configuration from a file the test writes: every start of a test plays
/// on the same saved game and the same store file, as a phone would after
/// the game was killed. A run logs no error.
class PurchaseE2ETest : public GameRun {
protected:
    // The base is told not to start the game, because the clock and the remote records have to be
    // in place before Boot. The default window opened on 30 April, so at the clock's 1 May it is
    // already open.
    PurchaseE2ETest() : GameRun(NotStarted{}) {
        options.clock = "2024-05-01T08:00:00Z";
        SetStarterWindow("2024-04-30T00:00:00Z", 1);
        // Named in every file: a record the file leaves out keeps the text an earlier run in this
        // process activated.
        SetRemote("christmasofferconfig", {{"isEnable", false}});
        SetRemote("superchargeofferconfig", {{"isEnable", false}});
    }

    /// The starter offer from the given start to 3 May, open from level 1.
    void SetStarterWindow(const std::string& start, int maxPurchases) {
        // Tests vary just the start and the purchase limit here. The start matters beyond opening
        // the window: the same offer with another startTime counts as a new window and can be
        // bought again.
        engine::json::Value starter = {{"offerId", "StarterPack"},
                                       {"minLevel", 1},
                                       {"maxPurchaseCount", maxPurchases},
                                       {"startTime", start},
                                       {"endTime", "2024-05-03T00:00:00Z"}};
        engine::json::Value config = {{"isEnable", true},
                                      {"iapOffersData", engine::json::Value::array({starter})}};
        SetRemote("iapofferconfig", config);
    }
    /// One remote record's text, kept with the others in the file the next start reads.
    void SetRemote(const std::string& key, const engine::json::Value& record) {
        // Each record is stored as JSON text inside the outer object, so it is dumped once on its
        // own and once more with the whole. The file is rewritten in full and closed at the end of
        // the statement, ready for the next Start.
        remote[key] = engine::json::Dump(record);
        std::ofstream(data / "remote.json") << engine::json::Dump(remote);
    }

    /// A new start of the game on the same folder, up to the home taking taps.
    void Start() {
        // The settings are put in use before Boot, so the new start reads this test's remote file.
        // May be called repeatedly in a test, also after harness was reset.
        game::GameSettings settings = NoTutorialSettings();
        settings.remoteConfigSource = (data / "remote.json").string();
        game::GameSettings::Use(settings);
        Boot();
        harness->RunGameSeconds(8.0);
    }
    // Asked for anew at each use, since Start boots the game again and a reference kept across it
    // could be stale. The cast throws if another kind of store is current.
    engine::SimulatedStore& Store() {
        return dynamic_cast<engine::SimulatedStore&>(engine::StoreService::Current());
    }
    int Gems() { return game::DataManager::Gem(); }
    // Gives -1 when there is no save manager, no record or no starter entry, which keeps "never
    // recorded" apart from 0, "recorded but not bought".
    int StarterCount() {
        game::GlobalDataSavingManager* saves = game::GlobalDataSavingManager::Instance();
        std::optional<game::AllIAPOfferPlayerData> record =
            saves ? saves->GetAllIAPOfferPlayerData() : std::nullopt;
        if (!record) return -1;
        for (const game::IAPOfferPlayerData& entry : record->iapOffersPlayerData)
            if (entry.offerId == "StarterPack") return entry.purchaseCount;
        return -1;
    }

    // Collects the records of the whole test, so setting one keeps the others in the file. It is
    // initialised before the constructor's body, which already calls SetRemote.
    engine::json::Value remote = engine::json::Value::object();
};

// With a limit of 1, a single purchase must close the popup and remove the home button. The
// restart then shows that the sold-out state was saved, and the later window start that it belongs
// to one window only.
TEST_F(PurchaseE2ETest, AnOpenWindowShowsTheOfferAndItsLastPurchaseClosesIt) {
    Start();
    EXPECT_TRUE(Active(kStarterButton));
    ASSERT_TRUE(Active(kStarterView));  // opened by itself on the window's first start
    const int gems = Gems();
    TapPath(kStarterBuy);
    harness->RunGameSeconds(1.0);
    EXPECT_EQ(Gems(), gems + kStarterGems);
    EXPECT_EQ(StarterCount(), 1);
    EXPECT_FALSE(Active(kStarterView));
    EXPECT_FALSE(Active(kStarterButton));
    // The store is given extra time here, as finishing the transaction is a separate step that
    // follows the credit.
    harness->RunGameSeconds(3.0);
    EXPECT_TRUE(Store().UnfinishedTransactions().empty());

    Start();  // the same window, sold out
    EXPECT_FALSE(Active(kStarterButton));
    EXPECT_FALSE(Active(kStarterView));

    SetStarterWindow("2024-04-30T12:00:00Z", 1);  // a new window of the same offer
    Start();
    EXPECT_TRUE(Active(kStarterButton));
    EXPECT_TRUE(Active(kStarterView));
}

// Three starts: the first pays without hearing the answer, the second finds the unfinished payment
// and credits it, the third must add nothing. Both later checks compare with the gems read before
// the tap, so a double credit would show as 200 more instead of 100.
TEST_F(PurchaseE2ETest, APaymentTakenBeforeACrashIsCreditedOnceAtTheNextStart) {
    Start();
    ASSERT_TRUE(Active(kStarterView));
    const int gems = Gems();
    Store().Settings().dropAnswers = true;  // the store takes the payment; the game dies before it hears
    TapPath(kStarterBuy);
    harness->RunGameSeconds(1.0);
    EXPECT_EQ(Gems(), gems);
    ASSERT_EQ(Store().UnfinishedTransactions().size(), 1u);

    Start();
    EXPECT_EQ(Gems(), gems + kStarterGems);
    EXPECT_EQ(StarterCount(), 1);  // the offer counted it too
    EXPECT_FALSE(Active(kStarterButton));
    EXPECT_TRUE(Store().UnfinishedTransactions().empty());

    Start();
    EXPECT_EQ(Gems(), gems + kStarterGems);
    // An empty list, {"intents":[]}, has no capital P in it, so the search fails once no intent is
    // left.
    EXPECT_TRUE(engine::Prefs::GetString("PurchaseIntents").find("P") == std::string::npos);
}

// Covers the gap between saving the credit and finishing the transaction. The store file is copied
// inside that gap and put back later, so the store lists a payment that the save already counts as
// credited.
TEST_F(PurchaseE2ETest, APaymentCreditedButNotFinishedIsOnlyFinishedAtTheNextStart) {
    Start();
    const int gems = Gems();
    TapPath(kStarterBuy);
    // Steps single frames and stops at the first one in which the gems change; running on by
    // seconds would pass the moment the copy needs. Without a credit in 120 frames the assertion
    // below ends the test.
    for (int frame = 0; frame < 120 && Gems() == gems; ++frame)
        harness->Step();
    ASSERT_EQ(Gems(), gems + kStarterGems);
    // The credit's frame: the store still lists the payment. Kept as the game
    // dying before its finish would leave it.
    const fs::path storeFile = data / "save" / engine::SimulatedStore::kFileName;
    const fs::path kept = data / "kept.json";
    fs::copy_file(storeFile, kept);
    harness->RunGameSeconds(1.0);
    EXPECT_TRUE(Store().UnfinishedTransactions().empty());
    // The game has to be gone before its store file is replaced, or the running store could write
    // its own list over the copy.
    harness.reset();
    fs::copy_file(kept, storeFile, fs::copy_options::overwrite_existing);

    Start();
    EXPECT_EQ(Gems(), gems + kStarterGems);
    EXPECT_EQ(StarterCount(), 1);
    harness->RunGameSeconds(1.0);
    EXPECT_TRUE(Store().UnfinishedTransactions().empty());

    // Starts go by with the payment no longer listed; then the store lists it
    // once more (a finish it lost again): it is finished, never credited again.
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE(cycle);
        // This start sees no listed payment. It gives the game a chance to forget the credited one
        // before the old file comes back, and the second round repeats that over still more
        // restarts.
        Start();
        harness.reset();
        fs::copy_file(kept, storeFile, fs::copy_options::overwrite_existing);
        Start();
        harness->RunGameSeconds(1.0);
        EXPECT_EQ(Gems(), gems + kStarterGems);
        EXPECT_EQ(StarterCount(), 1);
        EXPECT_TRUE(Store().UnfinishedTransactions().empty());
    }
}

TEST_F(PurchaseE2ETest, APurchaseAnsweredAfterItsViewClosedStillCreditsOnce) {
    Start();
    const int gems = Gems();
    // Set before the tap, so the answer comes about 2 s after it: 1 s in there is no credit, at 3
    // s there is one, and at 5 s it is still a single one.
    Store().Settings().latencySeconds = 2.0;
    TapPath(kStarterBuy);
    TapPath("GameplayCanvas/StarterPackView/Panel/CloseButton");
    harness->RunGameSeconds(1.0);
    EXPECT_FALSE(Active(kStarterView));
    EXPECT_EQ(Gems(), gems);
    harness->RunGameSeconds(2.0);
    EXPECT_EQ(Gems(), gems + kStarterGems);
    harness->RunGameSeconds(2.0);
    EXPECT_EQ(Gems(), gems + kStarterGems);
    EXPECT_EQ(StarterCount(), 1);
}

// The scripted outcomes are used up in order, the cancellation by the first tap and the failure by
// the second. The second tap works only because the first refusal left the view open.
TEST_F(PurchaseE2ETest, ACancelledOrFailedPurchaseCreditsNothingAndKeepsNoIntent) {
    Start();
    const int gems = Gems();
    Store().ScriptNext(engine::StorePurchaseOutcome::Cancelled);
    Store().ScriptNext(engine::StorePurchaseOutcome::Failed, "Card declined");
    // Each refusal is said where the player pressed, in the store's words.
    auto toastSays = [this](const std::string& text) {
        // One matching toast is enough. Toasts without a message text are passed over, so the text
        // is never read through null.
        for (game::ToastMessageAnimation* toast :
             harness->world().FindObjectsOfType<game::ToastMessageAnimation>(false))
            if (toast->message.Get() != nullptr && toast->message.Get()->text() == text) return true;
        return false;
    };
    TapPath(kStarterBuy);
    harness->RunGameSeconds(1.0);
    EXPECT_TRUE(toastSays(engine::SimulatedStore::kCancelledText));
    TapPath(kStarterBuy);
    harness->RunGameSeconds(1.0);
    EXPECT_TRUE(toastSays("Card declined"));
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(StarterCount(), 0);
    EXPECT_TRUE(Active(kStarterView));  // still on offer
    // Compared as the exact saved text, so a change to how the list is written has to be made here
    // as well.
    EXPECT_EQ(engine::Prefs::GetString("PurchaseIntents"), R"({"intents":[]})");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Card declined"));
}

// The unreadable offer stands first in the list, so giving up at it would lose the starter offer
// too. The starter's own dates are a bare day and a month/day/year form, and both must still be
// understood.
TEST_F(PurchaseE2ETest, AWindowThatCannotBeReadIsSkippedAndTheOffersAfterItStillShow) {
    engine::json::Value spring = {{"offerId", "SpringOffer"},
                                  {"minLevel", 1},
                                  {"maxPurchaseCount", 2},
                                  {"startTime", "next spring"},
                                  {"endTime", "2024-05-03"}};
    engine::json::Value starter = {{"offerId", "StarterPack"},
                                   {"minLevel", 1},
                                   {"maxPurchaseCount", 1},
                                   {"startTime", "2024-04-30"},
                                   {"endTime", "05/03/2024 00:00:00"}};
    SetRemote("iapofferconfig", {{"isEnable", true}, {"iapOffersData", {spring, starter}}});
    Start();
    EXPECT_TRUE(Active(kStarterButton));
    EXPECT_FALSE(Active("GameplayCanvas/HomePanel/LiveEventColumn/Content/SpringOfferButton"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "IAPOffer SpringOffer: the window \"next spring\""));
}

// The window opens 60 s after the clock's 08:00:00. Start uses 8 s and the next wait 50, so at 58
// s the offer is still hidden; 5 more seconds make 63 and it must be there.
TEST_F(PurchaseE2ETest, AWindowOpeningLaterActivatesWithoutARestart) {
    SetStarterWindow("2024-05-01T08:01:00Z", 1);
    Start();
    EXPECT_FALSE(Active(kStarterButton));
    harness->RunGameSeconds(50.0);
    EXPECT_FALSE(Active(kStarterButton));
    harness->RunGameSeconds(5.0);
    EXPECT_TRUE(Active(kStarterButton));
    EXPECT_TRUE(Active(kStarterView));
}

TEST_F(PurchaseE2ETest, ALevelBelowTheOffersShowsNothingUntilItIsReached) {
    engine::json::Value starter = {{"offerId", "StarterPack"},
                                   {"minLevel", 2},
                                   {"maxPurchaseCount", 1},
                                   {"startTime", "2024-04-30T00:00:00Z"},
                                   {"endTime", "2024-05-03T00:00:00Z"}};
    SetRemote("iapofferconfig", {{"isEnable", true}, {"iapOffersData", {starter}}});
    Start();
    EXPECT_FALSE(Active(kStarterButton));
    // The level is stored before the event is raised, so a listener that reads DataManager instead
    // of the event's argument also finds 2.
    game::DataManager::SetExperienceLevel(2);
    game::ExperienceLevelManager::OnLevelChange.Invoke(2);
    harness->RunGameSeconds(1.0);
    EXPECT_TRUE(Active(kStarterButton));
}

// Shown on 10 December, the popup stays shut later that day and on the 11th, and opens again on
// the 12th. The button is expected at each start, whether or not the popup opens.
TEST_F(PurchaseE2ETest, TheHolidayBundleOpensByItselfOnDayDThenNotBeforeDayDPlusTwo) {
    engine::json::Value gems = {{"rewardId", {{"stringId", "Gem"}}}, {"quantity", 100}};
    engine::json::Value bundle = {{"isEnable", true}, {"unlockLevel", 1}};
    bundle["rewardList"] = engine::json::Value::array({gems});
    SetRemote("christmasofferconfig", bundle);
    // The order of the cases is part of the test: each start goes on from the day saved by the one
    // before. The last case lies before that saved day and must not open the popup.
    struct Case {
        const char* clock;
        bool opens;
    } cases[] = {
        {"2024-12-10T09:00:00Z", true}, {"2024-12-10T20:00:00Z", false}, {"2024-12-11T09:00:00Z", false},
        {"2024-12-12T09:00:00Z", true}, {"2024-12-01T09:00:00Z", false},  // the device's date moved back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        options.clock = c.clock;
        Start();
        EXPECT_TRUE(Active("GameplayCanvas/HomePanel/LiveEventColumn/Content/ChristmasOfferButton"));
        EXPECT_EQ(Active("GameplayCanvas/ChristmasOfferView"), c.opens);
    }
    // Bought: the bundle is delivered, the button stays, the popup no longer opens by itself.
    options.clock = "2024-12-20T09:00:00Z";
    // Eight days after the last opening, so the popup is due again and can be bought from.
    Start();
    ASSERT_TRUE(Active("GameplayCanvas/ChristmasOfferView"));
    const int before = Gems();
    TapPath("GameplayCanvas/ChristmasOfferView/Panel/BuyButton");
    harness->RunGameSeconds(1.0);
    EXPECT_EQ(Gems(), before + 100);
    EXPECT_FALSE(Active("GameplayCanvas/ChristmasOfferView"));
    // Five days on, the two-day wait is long over, so only the purchase can be keeping the popup
    // shut.
    options.clock = "2024-12-25T09:00:00Z";
    Start();
    EXPECT_TRUE(Active("GameplayCanvas/HomePanel/LiveEventColumn/Content/ChristmasOfferButton"));
    EXPECT_FALSE(Active("GameplayCanvas/ChristmasOfferView"));
}

// Unlike its parent, this fixture starts the game itself, so the remote records are written first
// and a test begins at the home screen.
class SuperChargeE2ETest : public PurchaseE2ETest {
protected:
    SuperChargeE2ETest() {
        SetRemote("iapofferconfig", {{"isEnable", false}});  // no timed offer over the energy popups
        SetRemote("energyofferconfig", {{"isEnable", true}});
        SetRemote(
            "superchargeofferconfig",
            {{"isEnable", true}, {"unlockLevel", 1}, {"energyCount", 100}, {"ultraChargeEnergyCount", 300}});
        Start();
    }
    // Calls the handler directly instead of spending energy, so the energy count stays as it was.
    // A failed assertion leaves this helper only; the test itself goes on.
    void OutOfEnergy() {
        game::GameEnergyHandler* energy = game::GameEnergyHandler::Instance();
        ASSERT_NE(energy, nullptr);
        energy->OnEnoughEnergyNotAvailable();
        harness->RunGameSeconds(1.0);
    }
    // A missing object, a missing text component and an empty text all give "", so a wrong path
    // shows up as a failed comparison, not a crash.
    std::string Text(const std::string& path) {
        engine::GameObject* object = harness->world().FindByPath(path);
        engine::Text* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text() : "";
    }
};

constexpr const char* kSuperPopup = "GameplayCanvas/SuperChargeOfferPopup";
constexpr const char* kUltraPopup = "GameplayCanvas/UltraChargeOfferPopup";
constexpr const char* kEnergyView = "GameplayCanvas/EnergyPurchaseView";

// The first shortage of the day brings the super pack, the second goes straight to the purchase
// view. On the next day the pack bought before moves the offer on to the ultra pack, with 300
// energy instead of 100.
TEST_F(SuperChargeE2ETest, OutOfEnergyTwiceADayOffersThePackThenThePurchaseView) {
    OutOfEnergy();
    ASSERT_TRUE(Active(kSuperPopup));
    EXPECT_EQ(Text(std::string(kSuperPopup) + "/Panel/Energy"), "x100");
    const int energy = game::DataManager::Energy();
    TapPath(std::string(kSuperPopup) + "/Panel/BuyButton");
    harness->RunGameSeconds(1.0);
    EXPECT_EQ(game::DataManager::Energy(), energy + 100);
    EXPECT_FALSE(Active(kSuperPopup));
    EXPECT_TRUE(game::SuperChargeOfferHandler::Instance()->playerData.isPurchased);

    OutOfEnergy();  // the same game-clock day
    EXPECT_FALSE(Active(kSuperPopup));
    EXPECT_TRUE(Active(kEnergyView));
    TapPath(std::string(kEnergyView) + "/Panel/CloseButton");

    // Takes effect through the Start below, which keeps the folder, so the purchase of the super
    // pack is remembered on the new day.
    options.clock = "2024-05-02T08:00:00Z";
    Start();
    OutOfEnergy();  // a later day, the super pack bought: the ultra pack
    ASSERT_TRUE(Active(kUltraPopup));
    EXPECT_EQ(Text(std::string(kUltraPopup) + "/Panel/Energy"), "x300");
    const int before = game::DataManager::Energy();
    TapPath(std::string(kUltraPopup) + "/Panel/BuyButton");
    harness->RunGameSeconds(1.0);
    EXPECT_EQ(game::DataManager::Energy(), before + 300);
}

// Follows a player who refuses step by step: close, rethink, close again, give up, then close the
// purchase view without buying, which brings the last offer. Each assertion guards the taps after
// it, which need that view open.
TEST_F(SuperChargeE2ETest, GivingUpLeadsToThePurchaseViewAndThenTheDecoyOffer) {
    OutOfEnergy();
    TapPath(std::string(kSuperPopup) + "/Panel/CloseButton");
    harness->RunGameSeconds(0.5);
    ASSERT_TRUE(Active(std::string(kSuperPopup) + "/ExitPopup"));
    TapPath(std::string(kSuperPopup) + "/ExitPopup/Panel/RethinkButton");
    harness->RunGameSeconds(0.5);
    EXPECT_TRUE(Active(kSuperPopup));  // rethinking keeps the offer open
    TapPath(std::string(kSuperPopup) + "/Panel/CloseButton");
    harness->RunGameSeconds(0.5);
    TapPath(std::string(kSuperPopup) + "/ExitPopup/Panel/GiveUpButton");
    harness->RunGameSeconds(1.0);
    EXPECT_FALSE(Active(kSuperPopup));
    ASSERT_TRUE(Active(kEnergyView));
    TapPath(std::string(kEnergyView) + "/Panel/CloseButton");
    harness->RunGameSeconds(1.0);
    ASSERT_TRUE(Active("GameplayCanvas/EnergyOffer"));

    // A card's purchase: its rewards, then the offer closes by itself.
    const int gems = Gems();
    TapPath("GameplayCanvas/EnergyOffer/Panel/Card1/BuyButton");
    harness->RunGameSeconds(0.5);
    EXPECT_EQ(Gems(), gems + 20);
    // The rewards arrive while the offer is still open: half a second after the tap it is showing,
    // and by 2 s it has closed itself.
    EXPECT_TRUE(Active("GameplayCanvas/EnergyOffer"));
    harness->RunGameSeconds(1.5);
    EXPECT_FALSE(Active("GameplayCanvas/EnergyOffer"));
}

// Built on the parent fixture, which has not started yet, so the record is written before the only
// start. The check is for no view at all, which is stricter than an inactive one.
TEST_F(PurchaseE2ETest, TheDecoyOfferSwitchedOffRemotelyDoesNotExist) {
    SetRemote("energyofferconfig", {{"isEnable", false}});
    Start();
    EXPECT_EQ(game::GameplayUIManager::Instance()->TryGet<game::EnergyOffer>(), nullptr);
}

}  // namespace
