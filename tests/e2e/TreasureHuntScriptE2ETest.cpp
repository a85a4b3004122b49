#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "game/MainGame/UI/TopBar/TopBarElement.h"
#include "tests/e2e/DailyRewardSaves.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"
#include "tests/e2e/ScriptDumps.h"
#include "tests/game/MainGame/InternetCheck/LocalHeadServer.h"

namespace {

namespace fs = std::filesystem;
using engine::json::Value;

constexpr const char* kPopup = "GameplayCanvas/TreasureHuntPopup";
constexpr const char* kEndView = "GameplayCanvas/TreasureHuntEndView";
constexpr const char* kButton = "GameplayCanvas/HomePanel/DailyFeatureColumn/Content/TreasureHuntButton";
constexpr const char* kDay = "2024-05-02T08:00:00Z";

/// The treasure hunt scripts through the real program on one level-14 save
/// with the shipped hunt: a start the day before (its set ends at midnight),
/// then the first start of the day, on the second set.
class TreasureHuntScriptE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(data / "save");
        engine::SqlitePreferenceStore store(data / "save" / "prefs.sqlite3");
        Value synced = {
            {"Currency",
             R"({"Coin":{"value":100},"Gem":{"value":40},"XP Level":{"value":14},"XP Point":{"value":0}})"}};
        store.SetString("CurrencyDataManager", engine::json::Dump(synced));
        store.SetInt(game::PrivacyPolicyManager::AcceptedKey, 1);
    }

    static Value Json(const fs::path& file) { return script_dumps::Json(file); }
    Value Tree(const std::string& file) { return Json(data / file); }
    static bool Active(const Value& tree, const std::string& path) {
        return script_dumps::Active(tree, path);
    }
    static std::string Text(const Value& tree, const std::string& path) {
        return script_dumps::Text(tree, path);
    }
    static int Order(const Value& tree, const std::string& path) { return script_dumps::Order(tree, path); }
    int Wallet(const std::string& prefsFile, const std::string& id) {
        return script_dumps::Wallet(data / prefsFile, id);
    }
    int Logged(const std::string& event) { return script_dumps::Logged(data / "save", event); }
    // The "CardNo" of each event of that name, oldest first.
    std::vector<std::string> CardNumbers(const std::string& event) {
        std::vector<std::string> numbers;
        for (const Value& parameters : script_dumps::LoggedParameters(data / "save", event))
            numbers.push_back(parameters.value("CardNo", "(none)"));
        return numbers;
    }
    std::vector<Value> Parameters(const std::string& event) {
        return script_dumps::LoggedParameters(data / "save", event);
    }
    // The hunt's design ids, in the order they were sent.
    std::vector<std::string> HuntDesignIds() {
        std::ifstream in(data / "save" / "analytics-design.jsonl");
        std::vector<std::string> ids;
        for (std::string line; std::getline(in, line);) {
            const std::string id = engine::json::Parse(line).value("designEvent", "");
            if (id.starts_with("TreasureHunt")) ids.push_back(id);
        }
        return ids;
    }
    // A start of the save the day before day (an ISO time of the game clock):
    // the hunt starts on set 0, nothing opens it, and day's calendar is seen.
    void StartTheDayBefore(const std::string& firstClock, const std::string& day) {
        ScriptRun first = RunScript("treasure-hunt-first-start.jsonl", data.Path(), 5, firstClock);
        ASSERT_EQ(first.status, 0) << first.log;
        engine::SqlitePreferenceStore store(data / "save" / "prefs.sqlite3");
        StoreDailyRewardClaimedOn(store, day);
    }
    Value Progress(const std::string& prefsFile) {
        return engine::json::Parse(Json(data / prefsFile).value("TreasureHuntProgress", "{}"));
    }
    static std::string Card(int view, const std::string& part) {
        return std::string(kPopup) + "/Panel/Card" + std::to_string(view) + "/" + part;
    }

    engine::TempFolder data;
};

TEST_F(TreasureHuntScriptE2ETest, TheDaysCardsArePaidFreeByAdWithGemsAndInTheStoreTopCardFirst) {
    StartTheDayBefore("2024-05-01T08:00:00Z", kDay);
    const Value first = Tree("hunt-first-tree.json");
    EXPECT_FALSE(Active(first, kPopup));
    EXPECT_TRUE(Active(first, kButton));

    ScriptRun run = RunScript("treasure-hunt.jsonl", data.Path(), 5, kDay);
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot :
         {"hunt-open.png", "hunt-moved.png", "hunt-ad.png", "hunt-gem.png", "hunt-bought.png",
          "hunt-home.png", "hunt-again.png", "hunt-end.png", "hunt-end-again.png"})
        EXPECT_TRUE(fs::exists(data / shot)) << shot;

    // The new day's first start opens the popup on the next set: three cards, the top one payable.
    EXPECT_EQ(Progress("hunt-free-prefs.json")["currentSetIndex"], 1);
    const Value open = Tree("hunt-open-tree.json");
    EXPECT_TRUE(Active(open, kPopup));
    for (int view = 1; view <= 3; ++view)
        EXPECT_TRUE(Active(open, std::string(kPopup) + "/Panel/Card" + std::to_string(view)));
    EXPECT_TRUE(Active(open, Card(1, "FreeButton")));
    EXPECT_FALSE(Active(open, Card(1, "FreeButton/Lock")));
    EXPECT_TRUE(Active(open, Card(2, "AdButton/Lock")));
    EXPECT_TRUE(Active(open, Card(1, "YellowBase")));
    EXPECT_TRUE(Active(open, Card(2, "PinkBase")));
    EXPECT_TRUE(Active(open, Card(3, "BlueBase")));
    EXPECT_EQ(Text(open, Card(1, "Reward1/Count")), "x25");

    // The free card, tapped twice, paid once; the others moved up and the fourth came in.
    EXPECT_EQ(Progress("hunt-free-prefs.json")["lastCollectedCardIndex"], 1);
    EXPECT_EQ(Wallet("hunt-free-prefs.json", "Coin"), 125);
    const Value moved = Tree("hunt-moved-tree.json");
    EXPECT_TRUE(Active(moved, Card(2, "YellowBase")));
    EXPECT_FALSE(Active(moved, Card(2, "AdButton/Lock")));
    EXPECT_TRUE(Active(moved, Card(3, "PinkBase")));
    EXPECT_TRUE(Active(moved, Card(1, "BlueBase")));
    EXPECT_TRUE(Active(moved, Card(1, "IAPButton")));

    EXPECT_EQ(Progress("hunt-ad-prefs.json")["lastCollectedCardIndex"], 2);
    EXPECT_EQ(Progress("hunt-gem-prefs.json")["lastCollectedCardIndex"], 3);
    EXPECT_EQ(Wallet("hunt-gem-prefs.json", "Gem"), 40 + 2 - 5);
    EXPECT_EQ(Progress("hunt-bought-prefs.json")["lastCollectedCardIndex"], 4);
    EXPECT_EQ(Wallet("hunt-bought-prefs.json", "Gem"), 40 + 2 - 5 + 150);

    // Closed: the countdown ticks on the home button, which opens the popup again.
    const std::string timer = std::string(kButton) + "/Timer";
    EXPECT_FALSE(Text(Tree("hunt-home-tree.json"), timer).empty());
    EXPECT_NE(Text(Tree("hunt-home-tree.json"), timer), Text(Tree("hunt-home-later-tree.json"), timer));
    EXPECT_TRUE(Active(Tree("hunt-again-tree.json"), kPopup));
    // Open (the first time, and again after a close), the top bar's five counters keep the bar's
    // own drawing order; closed, all five stand in front.
    for (const char* counter : {"Xp", "Energy", "Coin", "Gem", "Note"}) {
        SCOPED_TRACE(counter);
        const std::string path = std::string("TopBarCanvas/TopBar/") + counter;
        for (const char* shown : {"hunt-open-tree.json", "hunt-again-tree.json"}) {
            const Value tree = Tree(shown);
            EXPECT_EQ(Order(tree, path), Order(tree, "TopBarCanvas/TopBar")) << shown;
        }
        EXPECT_EQ(Order(Tree("hunt-home-tree.json"), path), game::TopBarElement::kHighlightSortingOrder);
    }

    // The last card closes the popup for the end view and leaves a complete, empty set saved;
    // from then on the home button opens the end view.
    const Value end = Tree("hunt-end-tree.json");
    EXPECT_FALSE(Active(end, kPopup));
    EXPECT_TRUE(Active(end, kEndView));
    EXPECT_FALSE(Active(end, std::string(kButton) + "/Notification"));
    const Value done = Progress("hunt-end-prefs.json");
    EXPECT_TRUE(done["isCurrentSetComplete"].get<bool>());
    EXPECT_EQ(done["lastCollectedCardIndex"], 5);
    EXPECT_TRUE(done["treasureHuntCurrentSetData"]["treasureHuntCardDatas"].empty());
    const std::string energy = "TopBarCanvas/TopBar/Energy/Amount";
    EXPECT_EQ(std::stoi(Text(end, energy)), std::stoi(Text(Tree("hunt-again-tree.json"), energy)) + 15);
    EXPECT_FALSE(Active(Tree("hunt-end-closed-tree.json"), kEndView));
    const Value again = Tree("hunt-end-again-tree.json");
    EXPECT_TRUE(Active(again, kEndView));
    EXPECT_FALSE(Active(again, kPopup));

    // Each card is reported by its number in the set, the last one with the set's end;
    // the ad card's attempt by its own; eligibility once for the install.
    EXPECT_EQ(CardNumbers("TreasureHunt_Claimed"), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(CardNumbers("TreasureHuntAdAttempted"), (std::vector<std::string>{"2"}));
    EXPECT_EQ(Parameters("TreasureHunt_Full_Claimed"), (std::vector<Value>{Value::object()}));
    EXPECT_EQ(Parameters("TreasureHunt_Eligible"), (std::vector<Value>{Value::object()}));
    EXPECT_EQ(HuntDesignIds(),
              (std::vector<std::string>{"TreasureHunt_Eligible", "TreasureHunt_Claimed:1",
                                        "TreasureHuntAdAttempted:2", "TreasureHunt_Claimed:2",
                                        "TreasureHunt_Claimed:3", "TreasureHunt_Claimed:4",
                                        "TreasureHunt_Claimed:5", "TreasureHunt_Full_Claimed"}));
    screen_checks::ExpectEveryDumpWhole(data.Path());
}

TEST_F(TreasureHuntScriptE2ETest, PastMidnightTheOpenPopupTakesTheNextSetWithoutOpeningAgain) {
    StartTheDayBefore("2024-05-02T08:00:00Z", kDay);
    ScriptRun run = RunScript("treasure-hunt-midnight.jsonl", data.Path(), 5, "2024-05-02T23:59:30Z");
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot : {"hunt-night.png", "hunt-midnight.png", "hunt-midnight-home.png"})
        EXPECT_TRUE(fs::exists(data / shot)) << shot;

    EXPECT_EQ(Progress("hunt-night-prefs.json")["currentSetIndex"], 0);
    EXPECT_EQ(Progress("hunt-night-prefs.json")["lastCollectedCardIndex"], 1);
    const Value rotated = Progress("hunt-midnight-prefs.json");
    EXPECT_EQ(rotated["currentSetIndex"], 1);
    EXPECT_EQ(rotated["lastCollectedCardIndex"], 0);
    EXPECT_EQ(rotated["endTime"], "2024-05-04T00:00:00.0000000+00:00");
    EXPECT_EQ(rotated["treasureHuntCurrentSetData"]["treasureHuntCardDatas"].size(), 5u);

    // The views that stood moved up by the payment hold the new set's first three cards, top payable.
    const Value midnight = Tree("hunt-midnight-tree.json");
    EXPECT_TRUE(Active(midnight, kPopup));
    EXPECT_TRUE(Active(midnight, Card(2, "YellowBase")));
    EXPECT_TRUE(Active(midnight, Card(2, "FreeButton")));
    EXPECT_FALSE(Active(midnight, Card(2, "FreeButton/Lock")));
    EXPECT_EQ(Text(midnight, Card(2, "Reward1/Count")), "x25");
    EXPECT_TRUE(Active(midnight, Card(3, "AdButton/Lock")));
    EXPECT_EQ(Text(midnight, Card(3, "Reward1/Count")), "x2");
    EXPECT_TRUE(Active(midnight, Card(1, "CurrencyButton/Lock")));
    EXPECT_EQ(Text(midnight, Card(1, "Reward1/Count")), "x120");
    EXPECT_EQ(Text(midnight, std::string(kPopup) + "/Panel/Timer").substr(0, 3), "23h");

    // The new set's top card pays; closed, the popup stays closed.
    EXPECT_EQ(Progress("hunt-midnight-paid-prefs.json")["currentSetIndex"], 1);
    EXPECT_EQ(Progress("hunt-midnight-paid-prefs.json")["lastCollectedCardIndex"], 1);
    EXPECT_EQ(Wallet("hunt-midnight-paid-prefs.json", "Coin"),
              Wallet("hunt-midnight-prefs.json", "Coin") + 25);
    const Value home = Tree("hunt-midnight-home-tree.json");
    EXPECT_FALSE(Active(home, kPopup));
    EXPECT_TRUE(Active(home, std::string(kButton) + "/Notification"));
    screen_checks::ExpectEveryDumpWhole(data.Path());
}

TEST_F(TreasureHuntScriptE2ETest, OfflineTheAdCardShowsTheNetworkPopupAndPaysOnlyAfterARetry) {
    StartTheDayBefore("2024-05-01T08:00:00Z", kDay);
    game::testing::LocalHeadServer check;
    const fs::path offline = data / "hunt-offline-mark.json";
    const fs::path online = data / "hunt-online-mark.json";
    check.SetDown([offline, online] { return fs::exists(offline) && !fs::exists(online); });
    const fs::path settings = data / "offline-settings.json";
    std::ofstream(settings) << R"({"tutorials": false, "internetCheckUrl": ")" << check.Url() << "\"}\n";

    ScriptRun run = RunScript("treasure-hunt-offline.jsonl", data.Path(), 5, kDay,
                              "--settings '" + settings.string() + "'");
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot : {"hunt-offline.png", "hunt-online-ad.png", "hunt-online.png"})
        EXPECT_TRUE(fs::exists(data / shot)) << shot;

    // Offline: the network popup over the hunt, the ad card paid nothing and is still on top.
    const Value tree = Tree("hunt-offline-tree.json");
    EXPECT_TRUE(Active(tree, "GlobalCanvas/NetworkErrorView"));
    EXPECT_TRUE(Active(tree, kPopup));
    EXPECT_FALSE(Active(tree, "AdOverlayCanvas/SimulatedAd"));
    EXPECT_EQ(Progress("hunt-offline-prefs.json")["lastCollectedCardIndex"], 1);
    EXPECT_EQ(Wallet("hunt-offline-prefs.json", "Gem"), Wallet("hunt-offline-mark.json", "Gem"));

    // Back online, Retry plays the ad, and the card it was asked for pays once.
    EXPECT_EQ(Progress("hunt-online-prefs.json")["lastCollectedCardIndex"], 2);
    EXPECT_EQ(Wallet("hunt-online-prefs.json", "Gem"), Wallet("hunt-offline-mark.json", "Gem") + 2);
    EXPECT_EQ(CardNumbers("TreasureHunt_Claimed"), (std::vector<std::string>{"1", "2"}));
    screen_checks::ExpectEveryDumpWhole(data.Path());
}

}  // namespace
