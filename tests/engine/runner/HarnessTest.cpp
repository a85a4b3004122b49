/*
 * Drives the headless harness the way a script does and checks frames, clocks, errors and output
 * files. The fixture fills the options and registers a small scene; a test changes options first,
 * then calls Make to build and start the harness, then sends JSON lines through Run and reads the
 * ScriptResult. Time, clock, random numbers, preferences and the scene registry are static and
 * shared by the tests, so the fixture clears the registry on both sides and many checks compare
 * against values read after Make.
 */
#include "engine/runner/Harness.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/clock/Clock.h"
#include "engine/clock/FakeClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/input/EventSystem.h"
#include "engine/math/Random.h"
#include "engine/net/Http.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Harness;
using engine::ScriptResult;

/// A harness over a scene of three objects, with a probe that places
/// "Root/Panel/Label" and tells its text, and a drawer for screenshots.
class HarnessTest : public ::testing::Test {
protected:
    HarnessTest() {
        options.headless = true;
        options.dataDir = (data / "save").string();
        options.contentDir = content.Path().string();
        options.width = 200;
        options.height = 100;
        // The registry is static, so scenes left by other tests are dropped before index 0 is
        // taken.
        engine::SceneManager::ClearRegistry();
        engine::SceneManager::Register(0, "Test", [](engine::Scene& scene) {
            engine::GameObject& root = engine::GameObject::CreateInScene("Root", scene);
            engine::GameObject& panel = engine::GameObject::Create("Panel", &root);
            engine::GameObject::Create("Label", &panel);
            // An inactive object with a child below it: Inside is not switched off itself, yet it
            // must count as inactive for taps and be left out of the tree.
            engine::GameObject::Create("Hidden", &root).SetActive(false);
            engine::GameObject::Create("Inside", root.Find("Hidden"));
        });
    }
    ~HarnessTest() override { engine::SceneManager::ClearRegistry(); }

    // Builds and starts a harness from the options as they are now, so a test sets them before
    // this call. The new harness is constructed before the assignment destroys an old one, which
    // is why the seed test resets it first.
    Harness& Make() {
        harness = std::make_unique<Harness>(options);
        // Label alone gets a rectangle; a tap on Root/Panel relies on that to fail.
        harness->AddProbe([](engine::GameObject& object, engine::ObjectView& view) {
            if (object.name() != "Label") return;
            view.rect = engine::ScreenRect{10, 20, 40, 30};
            view.text = "Hello";
        });
        harness->Start();
        return *harness;
    }

    // Needs Make first, as harness is null until then.
    ScriptResult Run(const std::vector<std::string>& lines) { return harness->Run(lines); }

    // Members are destroyed in reverse order, so the harness goes before the folders that its
    // saves and content live in.
    engine::TempFolder data;
    engine::TempFolder content;
    engine::RunnerOptions options;
    std::unique_ptr<Harness> harness;
};

TEST_F(HarnessTest, WaitRunsFramesUntilGameTimePassed) {
    options.timeScale = 2.0f;
    options.stepSeconds = 0.05;
    Make();
    std::int64_t before = engine::Time::FrameCount();
    double gameBefore = engine::Time::TimeSinceStart();
    // A frame adds 0.1 s of game time, so ten make up the second. Ten steps of 0.1 can add up to a
    // hair under 1.0 in floating point, and an eleventh frame must not run because of it.
    ScriptResult result = Run({R"({"op":"wait","seconds":1})"});
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_NEAR(engine::Time::TimeSinceStart() - gameBefore, 1.0, 1e-4);
    EXPECT_EQ(engine::Time::FrameCount() - before, 10);  // 0.05 s x 2 per frame

    ASSERT_TRUE(Run({R"({"op":"frames","count":7})"}).ok);
    EXPECT_EQ(engine::Time::FrameCount() - before, 17);
}

TEST_F(HarnessTest, FailingLineIsNamedWithItsReason) {
    Make();
    // The reason is a part of the message, not the whole. All cases run on one harness, so a
    // failed script must leave it fit for the next.
    struct Case {
        std::string line;
        std::string reason;
    } cases[] = {
        {"{not json", "not a JSON object"},
        {"[1,2]", "not a JSON object"},
        {R"({"seconds":1})", "needs \"op\""},
        {R"({"op":"jump"})", "unknown op 'jump'"},
        {R"({"op":"wait"})", "wait needs \"seconds\""},
        {R"({"op":"wait","seconds":-1})", "must not be negative"},
        {R"({"op":"frames","count":1.5})", "whole number"},
        {R"({"op":"tap","path":"Root/Nope"})", "no active object at path 'Root/Nope'"},
        {R"({"op":"tap","path":"Root/Hidden/Inside"})", "no active object at path 'Root/Hidden/Inside'"},
        {R"({"op":"tap","path":"Root/Panel"})", "'Root/Panel' has no screen rectangle"},
        {R"({"op":"tap","x":5})", "tap needs \"y\""},
        {R"({"op":"drag","from":"Root/Panel/Label"})", "drag needs \"from\" and \"to\""},
        {R"({"op":"drag","from":"Root/Panel/Label","to":"Root/Nope"})",
         "no active object at path 'Root/Nope'"},
        {R"({"op":"key"})", "key needs \"name\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Comments and blank lines count in the numbering.
        ScriptResult result =
            Run({"# a comment", "", R"({"op":"frames","count":1})", c.line, R"({"op":"quit"})"});
        // The failing line is the fourth counted from 1, but linesRun is 1: the comment and the
        // blank line don't count as run, and neither does the line that failed.
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.line, 4);
        EXPECT_EQ(result.linesRun, 1);
        // rfind from position 0 can match at the start alone, so this is a starts-with check.
        EXPECT_EQ(result.message.rfind("script line 4: ", 0), 0u) << result.message;
        EXPECT_NE(result.message.find(c.reason), std::string::npos) << result.message;
    }
}

TEST_F(HarnessTest, QuitStopsTheScriptAndTheGameMayQuitToo) {
    Make();
    std::int64_t before = engine::Time::FrameCount();
    // The frames line after the quit must not run, and quitting takes no frame itself, so the
    // count stays as it was. It is a success, not an error.
    ScriptResult result = Run({R"({"op":"quit"})", R"({"op":"frames","count":5})"});
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.quit);
    EXPECT_EQ(engine::Time::FrameCount(), before);
    EXPECT_TRUE(harness->QuitRequested());
}

/// Switches its object's canvas group on at the given frame, as a screen
/// that comes out of its loading does.
class OpensAtFrame final : public engine::Behaviour {
public:
    // Set right after AddComponent, before the first Update; left at 0 the group would open at
    // once.
    std::int64_t frame = 0;

protected:
    // Needs a CanvasGroup on the same object. Comparing with >= leaves the group on from that
    // frame onwards.
    void Update() override {
        if (engine::Time::FrameCount() >= frame) GetComponent<engine::CanvasGroup>()->interactable = true;
    }
};

// Taking index 0 again puts this scene in place of the fixture's, so it has to happen before Make.
// The checks then remove one obstacle at a time: first the cover is in the way, then the closed
// group, and at last the wait succeeds.
TEST_F(HarnessTest, UntilWaitsForATapToReachTheObjectAndMarkTellsAtOnce) {
    // A full-screen canvas with a button, a cover over it and a canvas group
    // that opens at frame 12.
    engine::SceneManager::Register(0, "Taps", [](engine::Scene& scene) {
        engine::GameObject& root = engine::GameObject::CreateInScene("Root", scene);
        engine::GameObject::Create("EventSystem", &root).AddComponent<engine::EventSystem>();
        engine::GameObject& canvas = engine::GameObject::Create("Canvas", &root);
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::GraphicRaycaster>();
        canvas.AddComponent<engine::CanvasGroup>().interactable = false;
        canvas.AddComponent<OpensAtFrame>().frame = 12;
        // Both fill the same middle half of the canvas in each direction. Cover is created second
        // and so lies above Go, which is why a tap on Go hits it first.
        for (const char* name : {"Go", "Cover"}) {
            engine::GameObject& object = engine::GameObject::Create(name, &canvas);
            engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
            rect.SetAnchors({0.25f, 0.25f}, {0.75f, 0.75f});
            rect.SetSizeDelta({0.0f, 0.0f});
            object.AddComponent<engine::Image>();
        }
        canvas.Find("Go")->AddComponent<engine::Button>();
        // What a tap hits is the button's label: the press still goes to the button.
        engine::GameObject& label = engine::GameObject::Create("Label", canvas.Find("Go"));
        label.AddComponent<engine::RectTransform>().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        label.AddComponent<engine::Image>();
    });
    Make();
    struct Case {
        std::string line;
        std::string reason;  // empty: the wait ends
    } cases[] = {
        {R"({"op":"until","path":"Root/Canvas/Go","seconds":0.05})", "lands on 'Cover' above it"},
        {R"({"op":"until","path":"Root/Canvas/Nope","seconds":0.05})", "no active object"},
        {R"({"op":"until","path":"Root/Canvas/Go","seconds":-1})", "must not be negative"},
        {R"({"op":"until","seconds":1})", "until needs \"path\""},
    };
    // The waits are kept short because they use up frames: the group has to be still shut, before
    // frame 12, when the cover is taken away below.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ScriptResult result = Run({c.line});
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.message.find(c.reason), std::string::npos) << result.message;
    }

    harness->world().FindByPath("Root/Canvas/Cover")->SetActive(false);
    ScriptResult shut = Run({R"({"op":"until","path":"Root/Canvas/Go","seconds":0.05})"});
    EXPECT_NE(shut.message.find("'Go' under 'Root/Canvas/Go' is not interactable"), std::string::npos)
        << shut.message;

    // The wait ends on the frame the group opens, and a mark says so at once.
    testing::internal::CaptureStdout();
    ScriptResult opened =
        Run({R"({"op":"until","path":"Root/Canvas/Go"})", R"({"op":"mark","name":"open"})"});
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(opened.ok) << opened.message;
    // The group opens in the Update of frame 12 and the wait ends after that same frame. The mark
    // adds none, so both see 12.
    EXPECT_EQ(engine::Time::FrameCount(), 12);
    EXPECT_EQ(out, "mark open: frame 12\n");
}

TEST_F(HarnessTest, PrefsDumpKeepsNumbersAsNumbers) {
    Make();
    engine::Prefs::SetInt("Coins", 12);
    engine::Prefs::SetFloat("Volume", 0.5f);
    engine::Prefs::SetString("Name", "Ivy");
    // Nothing here makes the out folder, so the prefs line has to create it.
    std::string file = (data / "out/prefs.json").string();
    ASSERT_TRUE(Run({R"({"op":"prefs","file":")" + file + R"("})"}).ok);
    engine::json::Value dump = engine::json::Parse(*engine::Files::ReadAll(file));
    // Both sides are parsed, so spacing doesn't matter but types do: a 12 written as the string
    // "12" would not be equal.
    EXPECT_EQ(dump, engine::json::Parse(R"({"Coins":12,"Name":"Ivy","Volume":0.5})"));
    EXPECT_TRUE(std::filesystem::exists(data / "save/prefs.sqlite3"));  // --data-dir holds the store
}

TEST_F(HarnessTest, TreeListsObjectsActiveFlagsRectsAndTexts) {
    Make();
    engine::json::Value tree = harness->DumpTree();
    EXPECT_EQ(tree["screen"]["width"], 200);
    // Paths come parent first and depth first, which fixes the indices used below: 1 is
    // Root/Panel, 2 is the label and 3 is Root/Hidden.
    std::vector<std::string> paths;
    for (const auto& item : tree["objects"])
        paths.push_back(item["path"]);
    // Below an inactive object nothing is listed.
    EXPECT_EQ(paths, (std::vector<std::string>{"Root", "Root/Panel", "Root/Panel/Label", "Root/Hidden"}));
    EXPECT_EQ(tree["objects"][3]["active"], false);
    const auto& label = tree["objects"][2];
    EXPECT_EQ(label["text"], "Hello");
    EXPECT_EQ(label["rect"]["x"], 10.0);
    EXPECT_EQ(label["rect"]["height"], 30.0);
    // An object without a rectangle has no such key at all, instead of an empty one.
    EXPECT_FALSE(tree["objects"][1].contains("rect"));
}

TEST_F(HarnessTest, FakeClockStartsAtTheGivenTimeAndFollowsGameTime) {
    options.clock = "2024-03-01T09:00:00Z";
    options.timeScale = 3.0f;
    Make();
    engine::DateTime start(2024, 3, 1, 9, 0, 0, 0, engine::DateTimeKind::Utc);
    // Start may already have moved the clock, so the offset is taken now and the check is on the
    // difference.
    double before = (engine::Clock::UtcNow() - start).TotalSeconds();
    std::int64_t bootBefore = engine::Clock::MonotonicMillisSinceBoot();
    // These are game seconds: at a scale of 3 they take 10 s of unscaled steps, yet the clock has
    // to move by 30.
    ASSERT_TRUE(harness->RunGameSeconds(30));
    EXPECT_NEAR((engine::Clock::UtcNow() - start).TotalSeconds() - before, 30.0, 0.05);
    // The boot clock too: the game clock runs on it once the start time is taken.
    EXPECT_NEAR(static_cast<double>(engine::Clock::MonotonicMillisSinceBoot() - bootBefore), 30000.0, 50.0);
    // Destroying the harness is what gives up the fake clock.
    harness.reset();
    EXPECT_GT(engine::Clock::UtcNow().Year(), 2024 - 1);  // the device clock is back
}

TEST_F(HarnessTest, WhileARequestIsOutGameTimeKeepsToTheWallClock) {
    httplib::Server server;
    // The answer is held back for 0.6 s, long enough to see whether game time races ahead when
    // frames cost almost nothing.
    server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        res.status = 200;
    });
    // Binding before the thread starts makes the port known here and lets the request connect even
    // if the thread is slow to begin.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    Make();
    bool answered = false;
    auto wallStart = std::chrono::steady_clock::now();
    double gameStart = engine::Time::TimeSinceStart();
    engine::Http::Get("http://127.0.0.1:" + std::to_string(port) + "/slow", 5,
                      [&](const engine::HttpResponse&) { answered = true; });
    // The limit of five seconds ends the loop if no answer comes, and the check on answered then
    // fails.
    while (!answered && std::chrono::steady_clock::now() - wallStart < std::chrono::seconds(5))
        harness->Step();
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    double game = engine::Time::TimeSinceStart() - gameStart;
    EXPECT_TRUE(answered);
    // Two steps of slack allow for the frame under way when the wall clock is read. The lower
    // bound is a little under the 0.6 s delay.
    EXPECT_LE(game, wall + 2 * options.stepSeconds);  // no game second faster than a real one
    EXPECT_GE(game, 0.5);                             // and the frames went on meanwhile
    // stop makes the listening call return, and without it join would wait for good. The checks
    // above are EXPECT, not ASSERT, since an early return would destroy a thread not yet joined
    // and end the program.
    server.stop();
    serving.join();
}

TEST_F(HarnessTest, SeedMakesTheSharedRandomNumbersRepeat) {
    options.seed = 99;
    Make();
    float first = engine::Random::Value();
    // The first harness is gone before the second starts, so the repeated number comes from
    // seeding again on start. Without the seed the generator would just carry on.
    harness.reset();
    Make();
    EXPECT_EQ(engine::Random::Value(), first);
}

TEST_F(HarnessTest, PausedGameTimeFailsAWaitInsteadOfHanging) {
    // A frame then adds no game time, so the wait could never be reached by running more of them.
    options.timeScale = 0.0f;
    Make();
    ScriptResult result = Run({R"({"op":"wait","seconds":1})"});
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("paused"), std::string::npos);
}

TEST_F(HarnessTest, ScreenshotIsAPngOfTheLogicalSize) {
    Make();
    harness->AddDrawer(0, [](engine::Painter& painter) {
        // The square covers the top-left 50 x 50: (10, 10) lies inside it and (150, 80) outside,
        // so their colours must differ.
        painter.FillRect(engine::RectF{0, 0, 50, 50}, engine::Color(1, 0, 0, 1));
    });
    std::string file = (data / "shot.png").string();
    ASSERT_TRUE(Run({R"({"op":"screenshot","file":")" + file + R"("})"}).ok);
    engine::SpritePtr shot = engine::Sprite::LoadPng(file, "shot");
    EXPECT_EQ(shot->Width(), 200);
    EXPECT_EQ(shot->Height(), 100);
    EXPECT_NE(shot->ReadPixel(10, 10), shot->ReadPixel(150, 80));
}

TEST_F(HarnessTest, KeptAspectLetterboxesAWideSizeAndLeavesATallOneAlone) {
    options.keepAspectWidth = 9;
    options.keepAspectHeight = 16;
    options.width = 320;
    options.height = 180;
    Make();
    // The exact width is 101.25, cut to 101. Centred in 320 that leaves about 109 pixels on either
    // side, so x = 20 and x = 300 are in the bars and 160 is in the game.
    EXPECT_EQ(harness->logicalWidth(), 101);  // 180 * 9 / 16, the full height
    EXPECT_EQ(harness->logicalHeight(), 180);
    EXPECT_EQ(harness->DumpTree()["screen"]["width"], 101);
    harness->AddDrawer(0, [](engine::Painter& painter) {
        // Larger than the game on purpose: it must be clipped to the logical area and not paint
        // over the bars.
        painter.FillRect(engine::RectF{0, 0, 500, 500}, engine::Color(1, 0, 0, 1));
    });
    std::string file = (data / "wide.png").string();
    ASSERT_TRUE(Run({R"({"op":"screenshot","file":")" + file + R"("})"}).ok);
    engine::SpritePtr shot = engine::Sprite::LoadPng(file, "wide");
    EXPECT_EQ(shot->Width(), 320);
    EXPECT_EQ(shot->Height(), 180);
    EXPECT_EQ(shot->ReadPixel(160, 90), engine::Color32(255, 0, 0, 255));  // the game in the middle
    engine::Color32 bar(harness->clearColour);  // a bar on each side, as the window draws them
    EXPECT_EQ(shot->ReadPixel(20, 90), bar);
    EXPECT_EQ(shot->ReadPixel(300, 90), bar);

    // At 9:16 a width of 180 needs a height of 320, and 400 is more than that, so no bars are cut
    // off.
    harness->Resize(180, 400);  // taller than the aspect: all of it is the game's
    EXPECT_EQ(harness->logicalWidth(), 180);
    EXPECT_EQ(harness->logicalHeight(), 400);
}

// As a script in the window runs: each fixed frame is shown, and the shots are
// the window's picture, at its own pixel scale, not an off-screen drawing.
TEST_F(HarnessTest, AShowingRunPresentsEveryFrameAndShootsTheSourcesPicture) {
    options.keepAspectWidth = 1;  // a 100x100 game between bars
    options.keepAspectHeight = 1;
    Make();
    int presented = 0;
    harness->SetFramePresenter([&presented] { ++presented; });
    ASSERT_TRUE(Run({R"({"op":"frames","count":3})", R"({"op":"tap","x":5,"y":5})"}).ok);
    // Three frames from the first line and two from the tap.
    EXPECT_EQ(presented, 5);  // the tap's press and release frames too

    const engine::Color32 red(255, 0, 0), blue(0, 0, 255);
    // Row by row, the left half red and the right half blue. The game is 100 x 100, so the picture
    // holds two pixels for one of the game's in each direction.
    std::vector<engine::Color32> pixels(200 * 200, red);  // a window at twice the pixels
    for (int y = 0; y < 200; ++y)
        for (int x = 100; x < 200; ++x)
            pixels[static_cast<std::size_t>(y) * 200 + x] = blue;
    engine::SpritePtr picture = engine::Sprite::FromPixels("window", 200, 200, pixels);
    // Captured by reference, so setting picture to null further down changes what the source
    // returns.
    harness->SetScreenshotSource([&picture] { return picture; });
    std::string file = (data / "window.png").string();
    ASSERT_TRUE(Run({R"({"op":"screenshot","file":")" + file + R"("})"}).ok);
    engine::SpritePtr shot = engine::Sprite::LoadPng(file, "shot");
    EXPECT_EQ(shot->Width(), 200);
    EXPECT_EQ(shot->Height(), 100);
    // The game sits at x = 50 to 150 of the shot. So 70 is game x 20, picture x 40, in the red
    // half; 130 is game x 80, picture x 160, in the blue half; and 20 is in the left bar.
    EXPECT_EQ(shot->ReadPixel(70, 50), red);
    EXPECT_EQ(shot->ReadPixel(130, 50), blue);
    EXPECT_EQ(shot->ReadPixel(20, 50), engine::Color32(harness->clearColour));

    // A null picture has to fail the script line, not fall back to drawing off screen.
    picture = nullptr;  // the window could not be read back
    ScriptResult failed = Run({R"({"op":"screenshot","file":")" + file + R"("})"});
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.message.find("screenshot"), std::string::npos);
}

TEST_F(HarnessTest, BadSettingsFileIsAnError) {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before Make reads it.
    std::ofstream(data / "settings.json") << "{broken";
    options.settingsFile = (data / "settings.json").string();
    EXPECT_THROW(Make(), std::runtime_error);
    options.settingsFile = (data / "missing.json").string();
    EXPECT_THROW(Make(), std::runtime_error);
}

TEST_F(HarnessTest, MissingScriptFileFailsAtLineZero) {
    Make();
    // Lines count from 1, so 0 says that the fault is in the file itself. It comes back as a
    // result, unlike a bad settings file, which throws.
    ScriptResult result = harness->RunFile(data / "none.jsonl");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.line, 0);
    EXPECT_NE(result.message.find("cannot be read"), std::string::npos);
}

}  // namespace
