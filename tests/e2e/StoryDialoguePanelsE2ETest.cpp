/*
 * Plays the first task's dialogues from one script and checks them through tree dumps, screenshots
 * and saved preferences. The fixture's readers parse the named dump afresh for each question and
 * give "none", false or an empty list when nothing matches. One test follows the texts, speakers
 * and portraits and then starts again on the same folder to see the name kept. The other compares
 * each dialogue's screenshot with the home's, pixel by pixel, to show that the home's buttons are
 * covered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/render/Sprite.h"
#include "tests/e2e/DailyRewardSaves.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"

namespace {

namespace fs = std::filesystem;
using engine::json::Value;

/// tests/scripts/story-dialogue-panels.jsonl through the real program: the
/// first task's opening and closing dialogues, over every panel kind.
class StoryDialoguePanelsE2ETest : public ::testing::Test {
protected:
    /// The shown text of the active object whose path ends so, or "none".
    std::string Shown(const char* tree, const std::string& pathEnd) const {
        // A dump that was not written reads as an empty object, so the result is "none" and the
        // caller's comparison fails with a readable value.
        Value dump = engine::json::Parse(engine::Files::ReadAll(data.Path() / tree).value_or("{}"));
        for (const Value& object : dump["objects"]) {
            const std::string path = object["path"];
            // The length test must come before the subtraction, which would wrap for a shorter
            // path. For the end "Caption", the path "A/B/Caption" has 11 characters and is
            // compared from 11 - 7 = 4. The match need not begin at a slash, so the end has to be
            // distinctive; the first active match wins.
            if (object["active"] == true && object.contains("text") && path.size() >= pathEnd.size() &&
                path.compare(path.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0)
                return object["text"];
        }
        return "none";
    }
    // Needs the whole path, unlike Shown. An object missing from the dump counts as inactive.
    bool Active(const char* tree, const std::string& path) const {
        Value dump = engine::json::Parse(engine::Files::ReadAll(data.Path() / tree).value_or("{}"));
        for (const Value& object : dump["objects"])
            if (object["path"] == path) return object["active"] == true;
        return false;
    }
    /// The names of the active objects right under the path (a prefix ending in '/'), in order.
    std::vector<std::string> ActiveUnder(const char* tree, const std::string& prefix) const {
        Value dump = engine::json::Parse(engine::Files::ReadAll(data.Path() / tree).value_or("{}"));
        std::vector<std::string> names;
        for (const Value& object : dump["objects"]) {
            const std::string path = object["path"];
            // A further slash after the prefix means a deeper descendant: under "A/Items/",
            // "A/Items/Hat" gives "Hat" while "A/Items/Hat/Pin" is skipped. The prefix itself is
            // excluded by the length test.
            if (object["active"] == true && path.size() > prefix.size() &&
                path.compare(0, prefix.size(), prefix) == 0 &&
                path.find('/', prefix.size()) == std::string::npos)
                names.push_back(path.substr(prefix.size()));
        }
        return names;
    }
    // Does not look at whether the object is active, only at whether it carries a figure.
    std::string Figure(const char* tree, const std::string& path) const {
        Value dump = engine::json::Parse(engine::Files::ReadAll(data.Path() / tree).value_or("{}"));
        for (const Value& object : dump["objects"])
            if (object["path"] == path && object.contains("figure")) return object["figure"];
        return "none";
    }
    /// A level-5 wallet (the Shop open) whose daily reward is taken, in the run's save.
    void SaveLevelFiveWallet() const {
        // The save folder must already exist: in one test an earlier run has left it, in the other
        // the test creates it. The store closes on return, before the next run.
        engine::SqlitePreferenceStore store(data.Path() / "save" / "prefs.sqlite3");
        // The currency table is a string holding JSON inside the outer JSON, so it is written as
        // text and not as a nested object.
        Value wallet = {
            {"Currency", R"({"Coin":{"value":100},"XP Level":{"value":5},"XP Point":{"value":0}})"}};
        store.SetString("CurrencyDataManager", engine::json::Dump(wallet));
        // The claim carries the same moment as the clock given to the runs, so the reward counts
        // as taken on that day.
        StoreDailyRewardClaimedOn(store, "2024-05-01T09:00:00Z");
    }
    // True only for a beginning that is neither empty nor complete, as when a line is still being
    // written out. "A new key" passes for "A new key, a new door"; the full line and an empty one
    // do not.
    static bool PartOf(const std::string& shown, const std::string& whole) {
        return !shown.empty() && shown.size() < whole.size() && whole.compare(0, shown.size(), shown) == 0;
    }

    engine::TempFolder data;
};

TEST_F(StoryDialoguePanelsE2ETest, TheFirstTaskAsksForTheNameAndTellsItsStoryOverEveryPanel) {
    ScriptRun run = RunScript("story-dialogue-panels.jsonl", data.Path(), 5, "2024-05-01T09:00:00Z");
    screen_checks::ExpectNoStandInShots(data.Path());
    ASSERT_EQ(run.status, 0) << run.log;
    // A rough check that each picture was really written; a few bytes would not make a screenshot.
    for (const char* shot : {"panels-black.png", "panels-name.png", "panels-greeting.png",
                             "panels-narrative.png", "panels-cinematic.png", "panels-cinematic-twirl.png",
                             "panels-animator-left.png", "panels-animator-right.png", "panels-after.png"})
        EXPECT_GT(fs::file_size(data.Path() / shot), 1000u) << shot;

    EXPECT_TRUE(PartOf(Shown("panels-black.json", "DialogueBlackPanel/Text"),
                       "A new key, a new door... and a whole new life for Mira."))
        << Shown("panels-black.json", "DialogueBlackPanel/Text");
    EXPECT_EQ(Shown("panels-name.json", "PlayerNameInputView/Panel/InputField/Text"), "AnnaLee");
    EXPECT_FALSE(Active("panels-name.json", "GameplayCanvas/PlayerNameInputView/Panel/CloseButton"));
    // The greeting has to contain the name typed a moment earlier, so the popup's answer reaches
    // the dialogue text.
    EXPECT_NE(Shown("panels-greeting.json", "Bubble_Normal/DialogueText").find("Welcome, AnnaLee!"),
              std::string::npos)
        << run.log;

    EXPECT_TRUE(PartOf(Shown("panels-narrative.json", "DialogueBox/DialogueText"),
                       "The boxes are gone! I can see the floor again."));
    EXPECT_EQ(Shown("panels-narrative.json", "CharacterName"), "Mira");
    EXPECT_TRUE(PartOf(Shown("panels-cinematic.json", "Caption"), "Mira jumps for joy in her empty room..."));
    EXPECT_EQ(Shown("panels-animator-left.json", "LeftDialogueBox/Text"), "Nana, where should the sofa go?");
    EXPECT_EQ(Shown("panels-animator-right.json", "RightDialogueBox/Text"),
              "By the window, dear. The light is lovely there.");
    EXPECT_FALSE(Active("panels-after.json", "GameplayCanvas/DialogueView"));

    // The narrative's portraits are the speakers' own figures: Mira wears what she wears on the
    // home (not the picture's setup look), and only the speaker of the line talks.
    const std::string narrative = "GameplayCanvas/DialogueView/DialogueNarrativePanel/";
    // Taken from the same dump as the portrait, so both lists describe the same moment.
    const std::vector<std::string> worn =
        ActiveUnder("panels-narrative.json", "LumaroEnvironmentHandler/Mira/Items/");
    // Two empty lists would be equal too, so without this the comparison below could prove
    // nothing.
    EXPECT_FALSE(worn.empty());
    EXPECT_EQ(ActiveUnder("panels-narrative.json", narrative + "LeftCharacter/Character/Figure/Items/"),
              worn);
    EXPECT_NE(Figure("panels-narrative.json", narrative + "LeftCharacter/Character/Figure").find("Talk"),
              std::string::npos);
    const std::string nana = Figure("panels-narrative.json", narrative + "RightCharacter/Character/Figure");
    // Finding the name from position 0 means that the figure starts with it. Nana listens here, so
    // no talking figure is allowed.
    EXPECT_TRUE(nana.rfind("Nana", 0) == 0 && nana.find("Talk") == std::string::npos) << nana;

    // So are the conversation scene's, the side that speaks talking.
    const std::string scene = "GameplayCanvas/DialogueView/DialogueAnimatorPanel/Animator1/";
    EXPECT_EQ(ActiveUnder("panels-animator-left.json", scene + "LeftCharacter/Character/Figure/Items/"),
              worn);
    // The two shots swap the roles: in the first the left side speaks, in the second the right.
    for (const auto& [shot, talking] : {std::pair{"panels-animator-left.json", "LeftCharacter"},
                                        std::pair{"panels-animator-right.json", "RightCharacter"}}) {
        SCOPED_TRACE(shot);
        const std::string left = Figure(shot, scene + "LeftCharacter/Character/Figure");
        const std::string right = Figure(shot, scene + "RightCharacter/Character/Figure");
        EXPECT_TRUE(right.rfind("Nana", 0) == 0) << right;
        // Compares two truth values, so it demands "Talk" on the speaker and its absence on the
        // listener. The string wrapper makes this a comparison of text, not of pointers.
        EXPECT_EQ(left.find("Talk") != std::string::npos, std::string(talking) == "LeftCharacter") << left;
        EXPECT_EQ(right.find("Talk") != std::string::npos, std::string(talking) == "RightCharacter") << right;
    }

    // The conversation scene shows its backdrop between and below the portraits: no panel behind them.
    std::shared_ptr<const engine::Sprite> animator =
        engine::Sprite::LoadPng((data.Path() / "panels-animator-left.png").string(), "animator");
    ASSERT_NE(animator, nullptr);
    // The reference point lies above the three that follow: one between the portraits and one low
    // on each side. The colours must match exactly, so a panel of any other shade would show.
    const engine::Color32 backdrop = animator->ReadPixel(270, 100);
    for (engine::Vector2 at : {engine::Vector2{270, 228}, {70, 505}, {470, 505}}) {
        const engine::Color32 pixel = animator->ReadPixel(static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_TRUE(pixel.r == backdrop.r && pixel.g == backdrop.g && pixel.b == backdrop.b)
            << at.x << "," << at.y;
    }

    const Value prefs =
        engine::json::Parse(engine::Files::ReadAll(data.Path() / "panels-prefs.json").value_or("{}"));
    // The story is stored as JSON text inside a preference, so it takes a second parse.
    const Value story = engine::json::Parse(prefs["CharacterSaveKey"].get<std::string>());
    EXPECT_EQ(story["playerName"], "AnnaLee");
    // Exactly the first task is recorded, and once.
    EXPECT_EQ(story["scenariosData"][0]["roomSaveData"]["playerTaskProgress"], engine::json::Parse("[0]"));
    EXPECT_NE(run.log.find("User_Name_Entered"), std::string::npos) << run.log;
    // No error may be logged anywhere in the run, including steps that no other check looks at.
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;

    // The next start keeps the name: with a level-5 wallet the settings show it on the name button.
    SaveLevelFiveWallet();
    // The same folder again: the name comes from the save, while the wallet was added between the
    // runs.
    ScriptRun again = RunScript("player-name-again.jsonl", data.Path(), 5, "2024-05-01T09:00:00Z");
    ASSERT_EQ(again.status, 0) << again.log;
    screen_checks::ExpectEveryDumpWhole(data.Path());  // every panel, the name popup and the settings
    EXPECT_EQ(Shown("name-again.json", "SettingView/Panel/PlayerNameButton/Label"), "AnnaLee");
}

// With the Shop open (level 5) the home's bottom row has all its buttons; every dialogue kind
// lies over them: none of them shows as it does on the home, the Shop as little as the others.
TEST_F(StoryDialoguePanelsE2ETest, EveryDialoguesDimCoversEveryButtonOfTheHomeTheShopToo) {
    // No run has been made yet, so the folder for the preferences has to be created here.
    fs::create_directories(data.Path() / "save");
    SaveLevelFiveWallet();
    ScriptRun run = RunScript("story-dialogue-panels.jsonl", data.Path(), 5, "2024-05-01T09:00:00Z");
    screen_checks::ExpectNoStandInShots(data.Path());
    ASSERT_EQ(run.status, 0) << run.log;
    const Value home =
        engine::json::Parse(engine::Files::ReadAll(data.Path() / "panels-home.json").value_or("{}"));
    std::shared_ptr<const engine::Sprite> homeShot =
        engine::Sprite::LoadPng((data.Path() / "panels-home.png").string(), "home");
    ASSERT_NE(homeShot, nullptr);
    // The height is needed to turn the dump's rectangles, measured from the bottom, into picture
    // rows counted from the top.
    const int height = homeShot->Height();
    struct Button {
        std::string name;
        int x0, y0, x1, y1;  // screen pixels, y down
    };
    std::vector<Button> buttons;
    for (const char* name : {"PlayButton", "TaskButton", "ShopButton", "SettingsButton"}) {
        for (const Value& object : home["objects"]) {
            if (object["path"] != std::string("GameplayCanvas/HomePanel/") + name ||
                object["active"] != true || !object.contains("rect"))
                continue;
            const Value& r = object["rect"];
            const int x = static_cast<int>(r["x"].get<float>()),
                      w = static_cast<int>(r["width"].get<float>());
            // With a picture 960 high, a rectangle at y 40 and 100 tall gives top = 960 - 140 =
            // 820 and a lower edge at 920.
            const int top = height - static_cast<int>(r["y"].get<float>() + r["height"].get<float>());
            buttons.push_back({name, x, top, x + w, top + static_cast<int>(r["height"].get<float>())});
        }
    }
    // Stops here if a button was not found; the loops below would otherwise skip it and pass.
    ASSERT_EQ(buttons.size(), 4u) << "the Shop and the other buttons show on a level-5 home";
    for (const char* shot : {"panels-black.png", "panels-greeting.png", "panels-chat-four.png",
                             "panels-narrative.png", "panels-cinematic.png", "panels-animator-left.png"}) {
        std::shared_ptr<const engine::Sprite> seen =
            engine::Sprite::LoadPng((data.Path() / shot).string(), shot);
        ASSERT_NE(seen, nullptr) << shot;
        for (const Button& button : buttons) {
            int same = 0, all = 0;
            // The bounds are clipped to the picture, so a button that reaches past an edge is
            // compared only where it can be seen.
            for (int y = std::max(0, button.y0); y < button.y1 && y < height; ++y)
                for (int x = std::max(0, button.x0); x < button.x1 && x < seen->Width(); ++x) {
                    const engine::Color32 a = homeShot->ReadPixel(x, y), b = seen->ReadPixel(x, y);
                    // Pixels count as the same when the three channel differences add up to less
                    // than 12: 3 + 4 + 4 = 11 is the same, 4 + 4 + 4 = 12 is not. The allowance
                    // absorbs tiny shading differences.
                    same += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 12 ? 1 : 0;
                    ++all;
                }
            // Fewer than a fifth may match, since some pixels can agree by chance. Of 5000 pixels,
            // 999 pass and 1000 fail. A button wholly outside the picture has no pixels and fails
            // too, as 0 is not below 0.
            EXPECT_LT(same, all / 5) << shot << ": " << button.name << " shows over the dialogue";
        }
    }
}

}  // namespace
