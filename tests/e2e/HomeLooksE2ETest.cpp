/*
 * Plays a scripted run for each of two story scenarios from a seeded save, then checks the JSON
 * tree dumps the run leaves in a temporary folder. Each test seeds the save, runs its script,
 * requires status 0 and hands a Scenario table to ExpectEveryScreenClear. That function builds the
 * dump names from the table, so its prefix, choice names and look counts have to match what the
 * script writes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/HomeLayoutChecks.h"
#include "tests/e2e/ScreenChecks.h"
#include "tests/e2e/StorySaves.h"

namespace {

namespace fs = std::filesystem;
using engine::json::Value;
using homelayout::Box;

// A scenario's figure and its looks as the script shows them: each choice reopened from edit
// mode, its looks previewed in turn (shots <prefix>-<choice>-<n>).
struct Choice {
    const char* name;
    // Looks are numbered from 0, so 3 reads the dumps ending in -0, -1 and -2.
    int looks;
    std::vector<std::string> focus;  // what it changes: a path ending in '/' takes all under it
};

struct Scenario {
    const char* prefix;
    std::string character;  // the figure's path prefix
    std::vector<Choice> choices;
};

// Whatever of the focus shows, as one box.
std::optional<Box> FocusBox(const Value& tree, const std::vector<std::string>& focus) {
    // Stays empty when no path shows, which the caller turns into a failure.
    std::optional<Box> all;
    for (const std::string& path : focus) {
        // back() needs a non-empty path. A trailing slash takes the bounds of the whole subtree,
        // so a figure made of several parts counts as one box.
        if (path.back() == '/') {
            if (std::optional<Box> figure = homelayout::Bounds(tree, path)) homelayout::Add(all, *figure);
            continue;
        }
        // Shown matches by prefix, so it also returns children and longer sibling names; the
        // equality keeps only the object itself.
        for (const auto& [shown, box] : homelayout::Shown(tree, path))
            if (shown == path) homelayout::Add(all, box);
    }
    return all;
}

void ExpectEveryScreenClear(const fs::path& folder, const Scenario& scenario) {
    const std::string prefix = scenario.prefix;
    for (const char* environment : {"room", "salon", "wardrobe", "home", "garden"}) {
        SCOPED_TRACE(environment);
        const Value tree = ReadJson(folder / (prefix + "-home-" + environment + ".json"));
        const bool indoors = std::string(environment) != "home" && std::string(environment) != "garden";
        // ExpectClearHome fails for a named prefix that shows nothing, so the figure is asked for
        // indoors only. Outdoors the middle third, screen edge and column checks still apply.
        homelayout::ExpectClearHome(
            tree, indoors ? std::vector<std::string>{scenario.character} : std::vector<std::string>{});
    }
    for (const Choice& choice : scenario.choices)
        for (int look = 0; look < choice.looks; ++look) {
            // Prefix "looks1", choice "sofa" and look 2 give looks1-sofa-2, read from
            // looks1-sofa-2.json.
            const std::string shot = prefix + "-" + choice.name + "-" + std::to_string(look);
            SCOPED_TRACE(shot);
            const Value tree = ReadJson(folder / (shot + ".json"));
            std::optional<Box> popup = homelayout::Bounds(tree, "GameplayCanvas/ChoiceView/Panel");
            std::optional<Box> focus = FocusBox(tree, choice.focus);
            // A failed ASSERT returns from this function before the empty box is dereferenced, and
            // the remaining looks then go unchecked.
            ASSERT_TRUE(popup.has_value());
            ASSERT_TRUE(focus.has_value()) << "the look shows nothing";
            EXPECT_FALSE(popup->Overlaps(*focus)) << "the popup covers the look";
            // In view: a wall wider than the screen shows its middle at least.
            const Box screen = homelayout::Screen(tree);
            // Only the centre has to be on screen sideways, while the full height must fit. On a
            // screen 1080 wide, a wall at x = -200 with width 1480 has its middle at 540 and
            // passes.
            const float middle = focus->x + focus->width / 2;
            EXPECT_TRUE(middle > 0 && middle < screen.width && focus->y >= 0 && focus->Top() <= screen.height)
                << "the look leaves the view";
        }
}

TEST(HomeLooksScriptTest, EveryEnvironmentAndEveryLookOfTheFirstScenarioStandsClearOfTheHome) {
    engine::TempFolder data;
    SeedStorySave(data.Path(),
                  {{"scenariosData", Value::array({SeededScenario({0, 1, 2, 3, 4, 5}, {0, 1, 2, 3}, false)})},
                   {"unlockedScenarioIndex", 1},
                   {"playerName", "Robin"}},
                  1000);
    ScriptRun run = RunScript("story-home-looks.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    // Comes before the fatal status check, so the shots are looked at even when the run failed.
    screen_checks::ExpectNoStandInShots(data.Path());
    ASSERT_EQ(run.status, 0) << run.log;
    const std::string mira = "LumaroEnvironmentHandler/Mira/", room = "LumaroEnvironmentHandler/Room1/Items/";
    // Sofa and walls list each variant, and those not showing add nothing to the box. Hair and
    // dress take the bounds of the whole figure.
    ExpectEveryScreenClear(data.Path(),
                           {"looks1",
                            mira,
                            {{"sofa", 3, {room + "SofaRed", room + "SofaBlue", room + "SofaGreen"}},
                             {"walls", 2, {room + "WallCream", room + "WallRose"}},
                             {"hair", 2, {mira}},
                             {"dress", 2, {mira}}}});
}

TEST(HomeLooksScriptTest, EveryEnvironmentAndEveryLookOfTheSecondScenarioStandsClearOfTheHome) {
    engine::TempFolder data;
    SeedStorySave(
        data.Path(),
        {{"scenariosData", Value::array({SeededScenario({}, {}, true),
                                         SeededScenario({0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5, 6}, false)})},
         {"unlockedScenarioIndex", 2},
         {"playerName", "Robin"}},
        1000);
    ScriptRun run = RunScript("story-home-looks-two.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    screen_checks::ExpectNoStandInShots(data.Path());
    ASSERT_EQ(run.status, 0) << run.log;
    const std::string juno = "LumaroEnvironmentHandler/Juno/", room = "LumaroEnvironmentHandler/Room2/Items/";
    // Five environments and 3 + 2 + 3 + 2 looks make 15 dumps read under "looks2".
    ExpectEveryScreenClear(
        data.Path(), {"looks2",
                      juno,
                      {{"umbrella", 3, {room + "UmbrellaRed", room + "UmbrellaBlue", room + "UmbrellaGreen"}},
                       {"flowers", 2, {room + "Tulips", room + "Sunflowers"}},
                       {"hat", 3, {juno}},
                       {"work", 2, {juno}}}});
}

}  // namespace
