#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"
#include "tests/e2e/StorySaves.h"

namespace {

namespace fs = std::filesystem;
using engine::json::Value;

constexpr const char* kScript = "story-window.jsonl";
constexpr int kSeed = 5;
constexpr const char* kClock = "2024-05-01T08:00:00Z";

bool VirtualDisplayStarts() {
    return std::system(("'" + std::string(BLOOMVALE_VIRTUAL_DISPLAY) + "' true >/dev/null 2>&1").c_str()) ==
           0;
}

/// Scenario 1 played up to its reveal: the room's four tasks and the character's two.
void SeedAtTheReveal(const fs::path& folder) {
    SeedStorySave(folder,
                  {{"scenariosData", Value::array({SeededScenario({4, 5}, {0, 1, 2, 3}, false)})},
                   {"unlockedScenarioIndex", 1},
                   {"playerName", "Robin"}},
                  100);
}

/// The script of tests/scripts replayed in the program's window on a virtual display, as
/// RunScript runs it headless. The display libraries keep a few allocations to the end, so a
/// sanitizer build checks the run for memory errors but not for leaks.
ScriptRun RunInWindow(const std::string& script, const fs::path& folder) {
    const fs::path file = fs::path(BLOOMVALE_SOURCE_CONTENT).parent_path() / "tests/scripts" / script;
    const std::string command = "cd '" + folder.string() +
                                "' && ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 SDL_AUDIODRIVER=dummy '" +
                                BLOOMVALE_VIRTUAL_DISPLAY + "' '" + BLOOMVALE_BINARY + "' --script '" +
                                file.string() + "' --data-dir save --content '" + BLOOMVALE_SOURCE_CONTENT +
                                "' --seed " + std::to_string(kSeed) + " --clock " + kClock + " --settings '" +
                                WriteNoTutorialSettings(folder) + "' > run.log 2>&1";
    ScriptRun run;
    run.status = std::system(command.c_str());
    std::ifstream in(folder / "run.log");
    run.log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

bool ActiveIn(const Value& tree, const std::string& path) {
    for (const Value& object : tree.at("objects"))
        if (object.at("path") == path) return object.at("active").get<bool>();
    return false;
}

/// The mean difference of two pictures of one size, per channel, from 0 to 255.
double MeanDifference(const engine::Sprite& a, const engine::Sprite& b) {
    double sum = 0;
    long samples = 0;
    for (int y = 0; y < a.Height(); y += 2) {
        for (int x = 0; x < a.Width(); x += 2) {
            engine::Color32 p = a.ReadPixel(x, y);
            engine::Color32 q = b.ReadPixel(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            samples += 3;
        }
    }
    return samples == 0 ? 0 : sum / static_cast<double>(samples);
}

/// How many colours a picture shows, counted coarsely; a plain fill has one.
std::size_t Colours(const engine::Sprite& picture) {
    std::set<int> seen;
    for (int y = 0; y < picture.Height(); y += 4) {
        for (int x = 0; x < picture.Width(); x += 4) {
            engine::Color32 p = picture.ReadPixel(x, y);
            seen.insert((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3));
        }
    }
    return seen.size();
}

TEST(WindowedScriptTest, TheWindowDrawsTheHomeOverTheStoryAndTheRevealsLightUpAsTheHeadlessRunDoes) {
    if (!VirtualDisplayStarts()) GTEST_SKIP() << "no virtual display server can start here";
    engine::TempFolder headless;
    engine::TempFolder window;
    SeedAtTheReveal(headless.Path());
    SeedAtTheReveal(window.Path());
    ScriptRun offscreen = RunScript(kScript, headless.Path(), kSeed, kClock);
    screen_checks::ExpectNoStandInShots(headless.Path());
    ASSERT_EQ(offscreen.status, 0) << offscreen.log;
    ScriptRun shown = RunInWindow(kScript, window.Path());
    ASSERT_EQ(shown.status, 0) << shown.log;
    screen_checks::ExpectNoStandInShots(window.Path());
    EXPECT_EQ(shown.log.find("[error]"), std::string::npos) << shown.log;

    // The window stood where the headless run stands: the home over the room and the
    // character, then the character stage over the home.
    const Value home = ReadJson(window / "story-window-home.json");
    EXPECT_TRUE(ActiveIn(home, "GameplayCanvas/HomePanel/TaskButton"));
    EXPECT_TRUE(ActiveIn(home, "LumaroEnvironmentHandler/Environments/Room"));
    EXPECT_TRUE(ActiveIn(ReadJson(window / "story-window-light-up.json"), "CharacterRevealStage"));

    engine::SpritePtr shots[2];
    const char* names[2] = {"story-window-home.png", "story-window-light-up.png"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(names[i]);
        ASSERT_TRUE(fs::exists(window / names[i]));
        shots[i] = engine::Sprite::LoadPng((window / names[i]).string(), names[i]);
        engine::SpritePtr drawnOffscreen = engine::Sprite::LoadPng((headless / names[i]).string(), names[i]);
        ASSERT_EQ(shots[i]->Width(), 540);
        ASSERT_EQ(shots[i]->Height(), 960);
        EXPECT_GT(Colours(*shots[i]), 200u);  // a picture, not a fill
        // The same frame as drawn off screen, up to the renderers' rounding.
        EXPECT_LT(MeanDifference(*shots[i], *drawnOffscreen), 6.0);
        if (const char* keep = std::getenv("BLOOMVALE_SHOTS")) {
            for (const auto& [folder, prefix] :
                 {std::pair(window.Path(), "window-"), std::pair(headless.Path(), "headless-")})
                fs::copy_file(folder / names[i], fs::path(keep) / (prefix + std::string(names[i])),
                              fs::copy_options::overwrite_existing);
        }
    }
    EXPECT_GT(MeanDifference(*shots[0], *shots[1]), 10.0);  // the stage darkened the home
}

}  // namespace
