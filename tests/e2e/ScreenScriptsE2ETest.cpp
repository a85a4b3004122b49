/*
 * Drives the built game through screen scripts in a child process, then judges what each run left
 * in a temporary folder: screenshots, tree dumps, prefs dumps, the analytics lines and the
 * program's own output. Tests that need a special player state first play the game in-process on
 * data/save, and the binary then continues from that save. Others write remote texts and a
 * settings file that the binary reads at its start. The order is therefore save, settings, script,
 * checks. A second script run in one test goes on with the same save and replaces the log of the
 * first.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/runner/Harness.h"
#include "game/MainGame/Ad/AdController.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/Managers/SceneManager.h"
#include "game/MainGame/Managers/StartupScene.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"

namespace {

namespace fs = std::filesystem;

/// The scripts of tests/scripts that show the player-facing screens, each run
/// through the real program on a data folder of its own; their screenshots
/// stay in that folder for a look, and their tree dumps are checked here.
class ScreenScriptsE2ETest : public ::testing::Test {
protected:
    /// Runs the script through the binary; the status, and the log in `log`.
    int RunScript(const std::string& name, const std::string& extra = "") {
        // The scripts are found from the parent of the content folder: /x/content gives
        // /x/tests/scripts/name. The content path must have no trailing slash, because parent_path
        // would then strip just the slash and look inside the content folder.
        fs::path script = fs::path(BLOOMVALE_SOURCE_CONTENT).parent_path() / "tests/scripts" / name;
        // ASSERT_TRUE cannot stand in a function that returns a value, so a missing script is
        // recorded here and the launch still goes ahead.
        EXPECT_TRUE(fs::exists(script)) << script;
        // The shell enters the data folder first, so the relative names save, run.log and a
        // caller's settings.json all resolve there. A non-empty extra replaces the whole default
        // --settings flag, so its settings file has to switch the tutorials off itself. The fixed
        // seed and clock keep runs repeatable, and the clock has to agree with the one in
        // PrepareOutOfEnergy and with the dates in OfferWindow.
        std::string command =
            "cd '" + data.Path().string() + "' && '" + BLOOMVALE_BINARY + "' --headless --script '" +
            script.string() + "' --data-dir save --content '" + BLOOMVALE_SOURCE_CONTENT +
            "' --seed 5 --clock 2024-05-01T08:00:00Z " +
            (extra.empty() ? "--settings '" + WriteNoTutorialSettings(data.Path()) + "'" : extra) +
            " > run.log 2>&1";
        // The result is what the shell reports, which on POSIX is a wait status and not the plain
        // exit code. Zero means success in both readings, so callers compare with 0 and nothing
        // else.
        int status = std::system(command.c_str());
        // Read once the process has ended. Both the redirection and assign start afresh, so log
        // holds the latest run alone; the check that a message is absent after a repeated start
        // depends on that.
        std::ifstream in(data / "run.log");
        log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return status;
    }

    /// Whether the tree dump lists the object at path as active.
    bool ActiveInTree(const std::string& file, const std::string& path) {
        std::ifstream in(data / file);
        engine::json::Value tree = engine::json::Parse(
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        for (const engine::json::Value& item : tree["objects"])
            if (item["path"] == path) return item["active"].get<bool>();
        // An object missing from the dump counts as inactive. EXPECT_FALSE therefore also passes
        // on a renamed or misspelt path, so pair it with a check that something else in the same
        // dump is active.
        return false;
    }

    /// The text the tree dump shows for the object at path; empty when it shows none.
    std::string TextInTree(const std::string& file, const std::string& path) {
        std::ifstream in(data / file);
        engine::json::Value tree = engine::json::Parse(
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        for (const engine::json::Value& item : tree["objects"])
            if (item["path"] == path) return item.value("text", "");
        // A path that is not in the dump gives the same empty text as an object without one; a
        // caller turning it into a number with atoi gets 0.
        return "";
    }

    // The end of the log, for failure messages. A log of 5000 bytes starts at 1000; one of 4000 or
    // fewer is given whole, and the comparison keeps the unsigned subtraction from wrapping round.
    std::string Tail() const { return log.substr(log.size() > 4000 ? log.size() - 4000 : 0); }

    // A missing shot ends this helper at once, leaving the later ones unchecked, but the calling
    // test carries on because ASSERT returns from this function alone.
    void ExpectShots(std::initializer_list<const char*> shots) {
        for (const char* shot : shots) {
            SCOPED_TRACE(shot);
            ASSERT_TRUE(fs::exists(data / shot));
            // The floor of 1000 bytes catches an empty or barely started file; it says nothing
            // about what the picture shows.
            EXPECT_GT(fs::file_size(data / shot), 1000u);
        }
    }

    /// BLOOMVALE_SHOTS=DIR keeps each test's screenshots, dumps and log there for a look.
    void TearDown() override {
        const char* keep = std::getenv("BLOOMVALE_SHOTS");
        if (keep == nullptr) return;
        // A folder for each test name keeps files that share a name, such as run.log, from
        // overwriting each other.
        fs::path into = fs::path(keep) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(into);
        // Just the files directly in the data folder are copied; the save folder is passed over.
        // Overwriting lets a repeated run refresh an earlier copy, where copy_file would otherwise
        // fail.
        for (const fs::directory_entry& entry : fs::directory_iterator(data.Path()))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), into / entry.path().filename(),
                              fs::copy_options::overwrite_existing);
    }

    // The working folder of one test: scripts write into it, and the save lies below it. The
    // framework builds a new fixture for each test, so nothing carries over between tests.
    engine::TempFolder data;
    // Standard output and error of the latest RunScript, empty before the first.
    std::string log;
};

/// Plays the game in-process on data/save up to a saved state: the board seen
/// once, then experience level 2 and no energy.
void PrepareOutOfEnergy(const fs::path& save) {
    engine::RunnerOptions options;
    options.headless = true;
    options.dataDir = save.string();
    options.contentDir = BLOOMVALE_SOURCE_CONTENT;
    options.clock = "2024-05-01T08:00:00Z";  // the scripts' own start: the ad window below is still open
    // Settings and scene registration have to be in place before the harness starts the start-up
    // scene. The registry belongs to the process, not to the harness, so it is cleared before
    // registering and again at the end.
    game::GameSettings::Use(NoTutorialSettings());
    engine::SceneManager::ClearRegistry();
    game::StartupScene::Register();
    {
        // The inner block ends the in-process game before this function returns, so the binary
        // does not open the save folder while this game is still running on it.
        engine::Harness harness(options);
        // Set before Start, so that the start-up scene already finds the terms accepted and the
        // Play button below can be reached without a tap on them.
        engine::Prefs::SetInt(game::PrivacyPolicyManager::AcceptedKey, 1);  // agreed to the terms
        harness.Start(game::SceneManager::kStartUpScene);
        harness.RunGameSeconds(8.0);
        // The board once: its first entry pays the starting grants.
        ASSERT_TRUE(harness
                        .Run({R"({"op":"tap","path":"GameplayCanvas/HomePanel/PlayButton"})",
                              R"({"op":"wait","seconds":4})"})
                        .ok);
        game::DataManager* wallet = game::DataManager::Instance();
        ASSERT_NE(wallet, nullptr);
        wallet->AddRewardValue(game::CurrencyConstants::XP_LEVEL, 1, true);  // the energy "+" opens at 2
        // Takes away the whole balance, whatever it is: 100 held means 100 subtracted and 0 left.
        // It has to come after the board visit, because grants paid later would fill the wallet
        // again.
        wallet->SubtractRewardValue(game::CurrencyConstants::ENERGY,
                                    wallet->GetRewardValue(game::CurrencyConstants::ENERGY), true);
        // Two of the energy popup's ads of this hour already watched: three are left.
        game::AdController* caps = game::AdController::Instance();
        ASSERT_NE(caps, nullptr);
        caps->GetRemainingAdCount(game::AdLocation::EnergyPopup);
        caps->OnAdWatched(game::AdLocation::EnergyPopup);
        caps->OnAdWatched(game::AdLocation::EnergyPopup);
        // Gives the game some frames with the new level, energy and ad counts before the harness
        // is torn down.
        harness.RunGameSeconds(1.0);
    }
    // Runs after the harness is gone, so no live game loses its scenes and the next test in this
    // process starts with none registered.
    engine::SceneManager::ClearRegistry();
}

TEST_F(ScreenScriptsE2ETest, OutOfEnergyATapOnTheSourceAndTheEnergyPlusOpenThePurchasePopup) {
    PrepareOutOfEnergy(data / "save");
    ASSERT_EQ(RunScript("energy-out.jsonl"), 0) << Tail();
    ExpectShots({"energy-countdown.png", "energy-out-popup.png", "energy-plus-popup.png",
                 "energy-gems-counting.png", "energy-gems-counted.png"});
    EXPECT_TRUE(ActiveInTree("energy-out-tree.json", "GameplayCanvas/EnergyPurchaseView"));
    EXPECT_TRUE(ActiveInTree("energy-out-tree.json", "TopBarCanvas/TopBar/Energy/Timer"));
    EXPECT_TRUE(ActiveInTree("energy-plus-tree.json", "GameplayCanvas/EnergyPurchaseView"));
    // Paid with gems: the gem counter is still on its way down a third of a second later.
    auto shown = [&](const char* dump, const char* counter) {
        // atoi stops at the first character that is not a digit, so this works on plain counters:
        // "1,200" would read as 1, and a missing counter as 0.
        return std::atoi(TextInTree(dump, std::string("TopBarCanvas/TopBar/") + counter + "/Amount").c_str());
    };
    int gemsBefore = shown("energy-plus-tree.json", "Gem");
    int gemsCounting = shown("energy-gems-counting-tree.json", "Gem");
    int gemsAfter = shown("energy-gems-counted-tree.json", "Gem");
    // Both comparisons must be strict to prove that the middle dump caught the counter moving.
    // Amounts of 100, 93 and 80 pass; a counter that jumped at once, 100, 80 and 80, fails here.
    EXPECT_LT(gemsAfter, gemsCounting);
    EXPECT_LT(gemsCounting, gemsBefore);
    // The wallet was emptied beforehand, so the 100 shown has to have come in during this script.
    EXPECT_EQ(shown("energy-gems-counted-tree.json", "Energy"), 100);
    EXPECT_FALSE(ActiveInTree("energy-gems-counted-tree.json", "GameplayCanvas/EnergyPurchaseView"));
}

/// A settings file (tutorials off) whose remote configuration is `remote`
/// (remote key to record), with the store's sheet on or off; the flag to pass.
std::string OfferSettings(const fs::path& folder, const engine::json::Value& remote, bool sheet) {
    // Builds two files: remote.json with the remote texts, and offer-settings.json pointing to it.
    // The folder must already exist, as a failed write is not reported here.
    engine::json::Value texts = engine::json::Value::object();
    texts["consentconfig"] =
        engine::json::Dump({{"canShowConsent", false}});  // a fresh install lands on the home
    // Each record is stored as JSON text inside the outer JSON, as in
    // {"key":"{\"isEnable\":true}"}, so it is dumped once here and again with the whole. A
    // caller's own consentconfig would replace the one set above.
    for (const auto& [key, record] : remote.items())
        texts[key] = engine::json::Dump(record);
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // program is launched.
    std::ofstream(folder / "remote.json") << engine::json::Dump(texts);
    engine::json::Value settings = {{"tutorials", false},
                                    {"remoteConfigSource", (folder / "remote.json").string()},
                                    {"store", {{"sheet", sheet}}}};
    std::ofstream(folder / "offer-settings.json") << engine::json::Dump(settings);
    // Passed to RunScript as extra it displaces the default settings flag, which is why the
    // tutorials are switched off in this file too.
    return "--settings '" + (folder / "offer-settings.json").string() + "'";
}

// The window surrounds the scripts' clock of 2024-05-01T08:00: it opened 32 hours earlier and
// closes 58 hours later. Moving the clock in RunScript means moving these dates as well.
engine::json::Value OfferWindow(const std::string& id, int maxPurchases) {
    return {{"offerId", id},
            {"minLevel", 1},
            {"maxPurchaseCount", maxPurchases},
            {"startTime", "2024-04-30T00:00:00Z"},
            {"endTime", "2024-05-03T18:00:00Z"}};
}

TEST_F(ScreenScriptsE2ETest, TimedOffersOpenByThemselvesAndABoughtOneLeavesTheHome) {
    // The limits differ on purpose of the checks below: one purchase uses up StarterPack, whose
    // button must go, while SpringOffer allows two and its button must stay.
    engine::json::Value offers = {
        {"isEnable", true},
        {"iapOffersData", {OfferWindow("StarterPack", 1), OfferWindow("SpringOffer", 2)}}};
    ASSERT_EQ(RunScript("offers.jsonl", OfferSettings(data.Path(), {{"iapofferconfig", offers}}, true)), 0)
        << Tail();
    ExpectShots({"offer-starter.png", "offer-sheet.png", "offer-spring.png", "offer-rewards.png",
                 "offer-rewards-closing.png", "offer-flights.png", "offer-home.png"});
    // Claimed: the reward popup plays its way out, taking no taps meanwhile, then it is gone.
    const std::string rewards = "GameplayCanvas/CommonRewardCanvas/CommonRewardView";
    EXPECT_TRUE(ActiveInTree("offer-closing-tree.json", rewards));
    EXPECT_TRUE(ActiveInTree("offer-closing-tree.json", rewards + "/TapBlocker"));
    EXPECT_FALSE(ActiveInTree("offer-tree.json", rewards));
    EXPECT_FALSE(ActiveInTree("offer-tree.json",
                              "GameplayCanvas/HomePanel/LiveEventColumn/Content/StarterPackButton"));
    EXPECT_TRUE(ActiveInTree("offer-tree.json",
                             "GameplayCanvas/HomePanel/LiveEventColumn/Content/SpringOfferButton"));
    EXPECT_FALSE(ActiveInTree("offer-tree.json", "GameplayCanvas/SpringOfferView"));
    std::ifstream in(data / "offer-prefs.json");
    engine::json::Value prefs = engine::json::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
    // The offers' record is itself JSON text within the prefs, so it is searched as a string. The
    // match needs compact output; a space after the colon would break it.
    EXPECT_NE(prefs["AllIAPOfferPlayerData"].get<std::string>().find("\"purchaseCount\":1"),
              std::string::npos);
    // Comes last because it reads whatever the finished run left. It picks files by the ending
    // "-tree.json", so the prefs dump is passed over.
    screen_checks::ExpectEveryDumpWhole(data.Path());
}

TEST_F(ScreenScriptsE2ETest, OutOfEnergyTheSuperChargeOfferThenGivingUpLeadsToTheDecoyOffer) {
    PrepareOutOfEnergy(data / "save");
    engine::json::Value superCharge = {
        {"isEnable", true}, {"unlockLevel", 1}, {"energyCount", 100}, {"ultraChargeEnergyCount", 300}};
    ASSERT_EQ(RunScript("energy-offers.jsonl",
                        OfferSettings(data.Path(), {{"superchargeofferconfig", superCharge}}, false)),
              0)
        << Tail();
    ExpectShots({"super-charge.png", "super-charge-exit.png", "energy-purchase-after-give-up.png",
                 "energy-decoy.png", "energy-decoy-bought.png"});
    EXPECT_FALSE(ActiveInTree("energy-offers-tree.json", "GameplayCanvas/EnergyOffer"));
    std::ifstream in(data / "energy-offers-prefs.json");
    engine::json::Value prefs = engine::json::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
    // The date is the day of the --clock flag, so finding it shows that the record was stamped
    // with the game's clock and not the machine's.
    EXPECT_NE(prefs["SuperChargeOfferPlayerData"].get<std::string>().find("2024-05-01"), std::string::npos);
    screen_checks::ExpectEveryDumpWhole(data.Path());
}

TEST_F(ScreenScriptsE2ETest, TheHolidayBundleOpensByItselfAndStaysOnTheHomeOnceBought) {
    engine::json::Value bundle = {{"isEnable", true},
                                  {"unlockLevel", 1},
                                  {"rewardList",
                                   {{{"rewardId", {{"stringId", "Gem"}}}, {"quantity", 100}},
                                    {{"rewardId", {{"stringId", "Energy"}}}, {"quantity", 200}}}}};
    ASSERT_EQ(RunScript("christmas-offer.jsonl",
                        OfferSettings(data.Path(), {{"christmasofferconfig", bundle}}, false)),
              0)
        << Tail();
    ExpectShots({"christmas-popup.png", "christmas-bought.png", "christmas-home.png"});
    // The button stays after the purchase, unlike that of a used-up timed offer, so it cannot tell
    // bought from unbought; the isPurchased flag checked below does that.
    EXPECT_TRUE(ActiveInTree("christmas-tree.json",
                             "GameplayCanvas/HomePanel/LiveEventColumn/Content/ChristmasOfferButton"));
    EXPECT_FALSE(ActiveInTree("christmas-tree.json", "GameplayCanvas/ChristmasOfferView"));
    std::ifstream in(data / "christmas-prefs.json");
    engine::json::Value prefs = engine::json::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
    EXPECT_NE(prefs["ChristmasOfferPlayerData"].get<std::string>().find("\"isPurchased\":true"),
              std::string::npos);
    screen_checks::ExpectEveryDumpWhole(data.Path());
}

/// How many lines of the analytics file carry the event with this placement.
int CountEvents(const fs::path& file, const std::string& event, const std::string& placement) {
    // Counts over the whole file, not one run, and a missing file gives 0. Each line is parsed as
    // a JSON document of its own. An event without parameters is not counted, even when the
    // placement asked for is empty.
    std::ifstream in(file);
    int count = 0;
    for (std::string text; std::getline(in, text);) {
        engine::json::Value line = engine::json::Parse(text);
        if (line.value("event", "") == event && line.contains("parameters") &&
            line["parameters"].value("Placement", "") == placement)
            ++count;
    }
    return count;
}

TEST_F(ScreenScriptsE2ETest, OutOfEnergyAnAdClosedEarlyPaysNothingAndOneWatchedToItsRewardPays) {
    PrepareOutOfEnergy(data / "save");
    ASSERT_EQ(RunScript("rewarded-ads.jsonl"), 0) << Tail();
    ExpectShots({"ad-energy-popup.png", "ad-playing.png", "ad-closed-early.png", "ad-rewarded.png",
                 "ad-paid.png", "ad-none-left.png"});
    EXPECT_TRUE(ActiveInTree("ad-playing-tree.json", "AdOverlayCanvas/SimulatedAd"));
    EXPECT_FALSE(ActiveInTree("ad-paid-tree.json", "AdOverlayCanvas/SimulatedAd"));
    EXPECT_FALSE(ActiveInTree("ad-paid-tree.json", "GameplayCanvas/EnergyPurchaseView"));  // paid and closed
    // The day's last ad watched: the popup stays open and its switched-off ad button starts nothing.
    EXPECT_TRUE(ActiveInTree("ad-none-left-tree.json", "GameplayCanvas/EnergyPurchaseView"));
    EXPECT_FALSE(ActiveInTree("ad-none-left-tree.json", "AdOverlayCanvas/SimulatedAd"));
    // PrepareOutOfEnergy left three ads. The three watched to their reward bring that to 0, and
    // the one closed early costs none.
    EXPECT_EQ(
        TextInTree("ad-none-left-tree.json", "GameplayCanvas/EnergyPurchaseView/Panel/AdOffer/RemainingAds"),
        "Remaining Ads: 0");
    const fs::path events = data / "save/analytics-events.jsonl";
    // Four ads are asked for and three completed; the difference of one is the ad closed before
    // its reward.
    EXPECT_EQ(CountEvents(events, "Rewarded_Ad_Requested", "EnergyPurchase"), 4) << Tail();
    EXPECT_EQ(CountEvents(events, "Rewarded_Ad_Completed", "EnergyPurchase"), 3)
        << Tail();  // all but the first
}

/// The wallet's energy in a prefs dump of the script (a device-only part of the wallet); -1 when absent.
int EnergyIn(const fs::path& prefsFile) {
    // The value lies under three layers of JSON text: PlayerNotSyncData holds CurrencyDataManager,
    // which holds EnergySystemEnergy, and each has to be parsed again. An absent inner layer reads
    // as "{}" and ends in -1, which keeps "not found" apart from a true balance of 0.
    std::ifstream in(prefsFile);
    engine::json::Value prefs = engine::json::Parse(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    if (!prefs.contains("PlayerNotSyncData")) return -1;
    engine::json::Value local = engine::json::Parse(prefs["PlayerNotSyncData"].get<std::string>());
    engine::json::Value wallet = engine::json::Parse(local.value("CurrencyDataManager", "{}"));
    engine::json::Value energy = engine::json::Parse(wallet.value("EnergySystemEnergy", "{}"));
    return energy.contains("Energy") ? energy["Energy"].value("value", -1) : -1;
}

// A game that ends between "Reward earned!" and the player's close pays the
// reward at the next start, once: the reward was kept in the frame it was earned.
TEST_F(ScreenScriptsE2ETest, AnAdRewardEarnedBeforeTheGameEndedIsPaidOnceAtTheNextStart) {
    PrepareOutOfEnergy(data / "save");
    ASSERT_EQ(RunScript("ad-reward-before-close.jsonl"), 0) << Tail();
    ExpectShots({"ad-earned-not-closed.png"});
    ASSERT_TRUE(ActiveInTree("ad-earned-tree.json", "AdOverlayCanvas/SimulatedAd"));
    // Exactly 0 also proves that the wallet was found in the dump, since an absent one would give
    // -1.
    EXPECT_EQ(EnergyIn(data / "ad-earned-prefs.json"), 0);  // not paid before the close
    // Runs on the save the first script left behind, which is how the earned reward reaches this
    // start.
    ASSERT_EQ(RunScript("ad-reward-next-start.jsonl"), 0) << Tail();
    ExpectShots({"ad-paid-next-start.png"});
    // Kept in a variable because the next run of the same script overwrites this dump.
    const int paid = EnergyIn(data / "ad-next-start-prefs.json");
    EXPECT_EQ(paid, 20) << Tail();  // the day's first ad energy
    EXPECT_NE(log.find("paid the reward of an ad watched before the game closed"), std::string::npos)
        << Tail();
    ASSERT_EQ(RunScript("ad-reward-next-start.jsonl"), 0) << Tail();  // and only once
    // A second payment of the same size would show 40 here instead of 20. The log check below
    // rules out the payment itself, not just a change in the balance.
    EXPECT_EQ(EnergyIn(data / "ad-next-start-prefs.json"), paid);
    EXPECT_EQ(log.find("paid the reward of an ad watched"), std::string::npos) << Tail();
}

/// The storage popup's grid entries in a tree dump, in order: each one's name and screen corner.
std::vector<std::pair<std::string, std::pair<float, float>>> StorageEntries(const fs::path& file) {
    std::ifstream in(file);
    engine::json::Value tree = engine::json::Parse(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    const std::string content = "CoreGameplay/Canvas/StorageMainView/Panel/Content/";
    std::vector<std::pair<std::string, std::pair<float, float>>> entries;
    for (const engine::json::Value& item : tree["objects"]) {
        const std::string path = item["path"].get<std::string>();
        // rfind from position 0 is a starts-with test. The second condition keeps direct children
        // alone: Content/StorageSlot stays, while Content/SlotPurchaseView/Label has a further
        // slash and is dropped.
        if (path.rfind(content, 0) != 0 || path.find('/', content.size()) != std::string::npos) continue;
        if (!item.value("active", false) || !item.contains("rect")) continue;
        // Entries keep the order of the dump, and the storage test relies on it when it picks them
        // by index.
        entries.push_back(
            {path.substr(content.size()), {item["rect"]["x"].get<float>(), item["rect"]["y"].get<float>()}});
    }
    return entries;
}

TEST_F(ScreenScriptsE2ETest, ABoughtStorageSlotTakesTheBuyButtonsPlaceAndTheButtonMovesOn) {
    ASSERT_EQ(RunScript("storage-buy.jsonl"), 0) << Tail();
    ExpectShots({"storage-buy-open.png", "storage-buy-bought.png"});
    auto before = StorageEntries(data / "storage-buy-open.json");
    auto after = StorageEntries(data / "storage-buy-bought.json");
    ASSERT_EQ(before.size(), 6u);  // the five free slots and the buy button
    // The sizes are asserted before any indexing, so that entries 5 and 6 exist. Before the
    // purchase the button is entry 5, after slots 0 to 4; afterwards the new slot is entry 5 and
    // the button entry 6.
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after[5].first, "StorageSlot");
    EXPECT_EQ(after[5].second, before[5].second);  // where the button stood
    EXPECT_EQ(after[6].first, "SlotPurchaseView");
    // The corner as a whole must differ while its second number, y, must be equal, so together the
    // two checks say that the button moved sideways.
    EXPECT_NE(after[6].second, before[5].second);
    EXPECT_EQ(after[6].second.second, before[5].second.second);  // beside it, on the same row
    EXPECT_EQ(TextInTree("storage-buy-bought.json",
                         "CoreGameplay/Canvas/StorageMainView/Panel/Content/SlotPurchaseView/Label"),
              "15");
}

TEST_F(ScreenScriptsE2ETest, AnOptionalUpdateStandsOverTheLoadingScreenAndLaterLeadsOnToTheTermsAndHome) {
    // A latest version of 99 with a minimum of 1 makes the update optional for a build between
    // them; the forced test raises the minimum to 99 as well.
    std::ofstream(data / "remote.json")
        << R"({"applicationupdateconfig":{"isEnable":true,"latestVersion":99,"minimumRequiredVersion":1}})";
    // No consent text is set here, unlike in OfferSettings, and the script goes by way of the
    // terms before it reaches the home.
    std::ofstream(data / "settings.json")
        << R"({"tutorials":false,"remoteConfigSource":")" << (data / "remote.json").string() << R"("})";
    // The bare file name works because RunScript enters the data folder before it launches the
    // program.
    ASSERT_EQ(RunScript("update-later.jsonl", "--settings settings.json"), 0) << Tail();
    ExpectShots({"update-prompt.png", "update-later-terms.png", "update-later-home.png"});
    // Prompt and loading screen are looked up in one dump, so both have to be active at the same
    // moment.
    EXPECT_TRUE(ActiveInTree("update-prompt-tree.json", "UpdateCanvas/ApplicationUpdateView"));
    EXPECT_TRUE(ActiveInTree("update-prompt-tree.json", "GlobalCanvas/LoadingView"));
    EXPECT_TRUE(ActiveInTree("update-later-tree.json", "GameplayCanvas/HomePanel"));
}

TEST_F(ScreenScriptsE2ETest, AForcedUpdateHoldsOnThePromptWithItsUpdateButton) {
    std::ofstream(data / "remote.json")
        << R"({"applicationupdateconfig":{"isEnable":true,"latestVersion":99,"minimumRequiredVersion":99}})";
    std::ofstream(data / "settings.json")
        << R"({"tutorials":false,"remoteConfigSource":")" << (data / "remote.json").string() << R"("})";
    ASSERT_EQ(RunScript("update-forced.jsonl", "--settings settings.json"), 0) << Tail();
    ExpectShots({"update-forced.png"});
    // Finding the update button first shows that the prompt is really there; without it, the
    // missing "later" button below would prove nothing.
    EXPECT_TRUE(
        ActiveInTree("update-forced-tree.json", "UpdateCanvas/ApplicationUpdateView/Panel/UpdateNow"));
    EXPECT_FALSE(
        ActiveInTree("update-forced-tree.json", "UpdateCanvas/ApplicationUpdateView/Panel/UpdateLater"));
    EXPECT_FALSE(ActiveInTree("update-forced-tree.json", "GameplayCanvas/HomePanel"));
}

TEST_F(ScreenScriptsE2ETest, TapsUnderTheLevelUpPopupChangeNothing) {
    ASSERT_EQ(RunScript("level-up-modal.jsonl"), 0) << Tail();
    ExpectShots({"xp-ring.png", "xp-progress.png", "level-up.png", "level-up-collected.png"});
    EXPECT_TRUE(ActiveInTree("level-up-tree.json", "GameplayCanvas/XpLevelCompleteView"));
    std::ifstream before(data / "level-up-before.json");
    std::ifstream after(data / "level-up-after.json");
    // The extra brackets round the first argument keep the line from being read as the declaration
    // of a function.
    std::string saved((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
    std::string now((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>());
    // Two missing files would both read as empty and compare equal, so the first must be shown to
    // have content. The comparison is byte for byte, and any change between the two dumps fails
    // it.
    EXPECT_FALSE(saved.empty());
    EXPECT_EQ(saved, now) << "a tap under the popup reached the board";
}

}  // namespace
