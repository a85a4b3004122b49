/*
 * Plays the demo scene inside the test process and checks it through tree dumps, preference dumps
 * and screenshot pixels. The constructor fills the options and registers the scene, a test may
 * still change the options, and Boot then makes the harness and starts the scene. Scripts go in as
 * lines of JSON, and their effects are read back from the dumps. Saves live in the fixture's
 * folder, so a second Boot in one test acts as a restart.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/render/Sprite.h"
#include "engine/runner/Harness.h"
#include "tests/e2e/Demo/DemoScene.h"
#include "tests/e2e/ScriptDumps.h"

namespace {

constexpr const char* kButton = "Demo/Canvas/PlayButton";
constexpr const char* kLeaf = "Demo/Sprites/Leaf";
// A prefix: the row's number from 0 is appended.
constexpr const char* kRows = "Demo/Canvas/List/Content/Row";

/// The demo scene played in-process through the same harness as --script.
class DemoRunTest : public ::testing::Test {
protected:
    DemoRunTest() {
        options.headless = true;
        // A folder of its own below the temporary one, apart from the screenshots.
        options.dataDir = (data / "save").string();
        options.contentDir = BLOOMVALE_SOURCE_CONTENT;
        options.seed = 3;
        options.clock = "2024-05-01T08:00:00Z";
        // The registry is shared by the whole process, so scenes left by other tests are dropped
        // here and the demo's is dropped again at the end.
        engine::SceneManager::ClearRegistry();
        demo::DemoScene::Register();
    }
    ~DemoRunTest() override {
        // The running scene goes before the registry it was started from is emptied.
        harness.reset();
        engine::SceneManager::ClearRegistry();
    }

    engine::Harness& Boot() {
        // The options are handed over here, so a change after Boot does not reach this harness.
        harness = std::make_unique<engine::Harness>(options);
        harness->Start(demo::DemoScene::kBuildIndex);
        return *harness;
    }

    static const engine::json::Value* Find(const engine::json::Value& tree, const std::string& path) {
        return script_dumps::Object(tree, path);
    }

    std::string Shot(const std::string& name) {
        std::string file = (data / name).string();
        EXPECT_TRUE(harness->Screenshot(file));
        return file;
    }

    /// The screenshot's pixel under a screen point (origin bottom-left, y up).
    static engine::Color32 PixelAt(const engine::SpritePtr& image, engine::Vector2 screen) {
        // Image rows count from the top while screen y counts from the bottom: in a picture 960
        // high, y = 5 is row 954.
        return image->ReadPixel(static_cast<int>(screen.x), image->Height() - 1 - static_cast<int>(screen.y));
    }

    engine::ScreenRect Where(const std::string& path) {
        engine::ScreenRect rect;
        std::string why;
        // A failed lookup fails the test with the reason but still returns the rectangle, since
        // ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(harness->Locate(path, rect, why)) << why;
        return rect;
    }

    engine::TempFolder data;
    engine::RunnerOptions options;
    std::unique_ptr<engine::Harness> harness;
};

TEST_F(DemoRunTest, ScriptTapsDragsAndLeavesItsTracesInTheDumps) {
    Boot();
    // Picture and tree are taken before any input, to compare with those after the script.
    engine::SpritePtr before = engine::Sprite::LoadPng(Shot("before.png"), "before");
    engine::json::Value start = harness->DumpTree();
    std::string shot = (data / "shot.png").string();
    engine::ScriptResult result = harness->Run({
        R"({"op":"wait","seconds":0.5})",
        R"({"op":"tap","path":"Demo/Canvas/PlayButton"})",
        R"({"op":"tap","path":"Demo/Canvas/PlayButton"})",
        R"({"op":"tap","x":5,"y":5})",  // on the background: no click
        R"({"op":"drag","from":"Demo/Canvas/List/Content/Row4","to":"Demo/Canvas/Title"})",
        R"({"op":"tap","path":"Demo/Sprites/Leaf"})",
        R"({"op":"wait","seconds":1})",  // the list settles
        R"({"op":"screenshot","file":")" + shot + R"("})",
    });
    ASSERT_TRUE(result.ok) << result.message;

    // Comparing the whole dump also shows that the tap on the background and the drag counted no
    // click and that no other key was saved.
    EXPECT_EQ(harness->DumpPrefs(), engine::json::Parse(R"({"Demo.SpriteTaps":1,"Demo.Taps":2})"));

    engine::json::Value tree = harness->DumpTree();
    EXPECT_EQ((*Find(tree, std::string(kButton) + "/Label"))["text"], "Tapped 2");
    // Every row is listed with its text; the first ones were on screen at the
    // start and scrolled out, the last ones came in, stacked top to bottom
    // inside the list.
    const engine::json::Value& list = (*Find(tree, "Demo/Canvas/List"))["rect"];
    for (int i = 0; i < demo::DemoScene::kRows; ++i) {
        SCOPED_TRACE(i);
        std::string row = kRows + std::to_string(i);
        ASSERT_NE(Find(tree, row), nullptr);
        EXPECT_EQ((*Find(tree, row + "/Label"))["text"], "Row " + std::to_string(i + 1));
    }
    // A "rect" entry serves as the sign that an object is on screen: the first row has one only
    // before the drag, the last only after it.
    EXPECT_TRUE(Find(start, std::string(kRows) + "0")->contains("rect"));
    EXPECT_FALSE(Find(start, std::string(kRows) + "11")->contains("rect"));
    EXPECT_FALSE(Find(tree, std::string(kRows) + "0")->contains("rect"));
    const engine::json::Value& last = (*Find(tree, std::string(kRows) + "11"))["rect"];
    const engine::json::Value& above = (*Find(tree, std::string(kRows) + "10"))["rect"];
    EXPECT_GE(last["y"].get<float>(), list["y"].get<float>());
    // y grows upwards, so the lower edge of the row above must lie over the upper edge of the last
    // row. With a gap of 8 that is y + 72 against y + 64; the 0.01 allows for rounding.
    EXPECT_GT(above["y"].get<float>(), last["y"].get<float>() + last["height"].get<float>() - 0.01f);
    EXPECT_NEAR(last["height"].get<float>(), 64.0f, 0.5f);

    engine::SpritePtr image = engine::Sprite::LoadPng(shot, "shot");
    ASSERT_EQ(image->Width(), 540);
    ASSERT_EQ(image->Height(), 960);
    engine::Color32 background = PixelAt(image, {5, 5});
    EXPECT_FALSE(PixelAt(image, Where(kButton).Centre()) == background);
    bool varied = false;
    // Every seventh pixel in both directions is enough, and the search stops at the first one that
    // differs from the background.
    for (int y = 0; y < image->Height() && !varied; y += 7)
        for (int x = 0; x < image->Width() && !varied; x += 7)
            varied = !(image->ReadPixel(x, y) == background);
    EXPECT_TRUE(varied);
    // The tapped sprite changed its look; its neighbour did not.
    EXPECT_FALSE(PixelAt(image, Where(kLeaf).Centre()) == PixelAt(before, Where(kLeaf).Centre()));
    // The untapped neighbour shows that the change came from the tap and not from the whole
    // picture.
    engine::Vector2 sun = Where("Demo/Sprites/Sun").Centre();
    EXPECT_TRUE(PixelAt(image, sun) == PixelAt(before, sun));
}

TEST_F(DemoRunTest, ClicksSurviveARestartThroughTheDataFolder) {
    Boot();
    ASSERT_TRUE(harness->Run({R"({"op":"tap","path":"Demo/Canvas/PlayButton"})"}).ok);
    // Boot builds the new harness before it lets go of the old one, so the old one is ended first;
    // otherwise both would be alive on one data folder.
    harness.reset();
    Boot();
    engine::json::Value tree = harness->DumpTree();
    EXPECT_EQ((*Find(tree, std::string(kButton) + "/Label"))["text"], "Tapped 1");
}

TEST_F(DemoRunTest, BackKeyQuitsTheDemo) {
    Boot();
    // The second step names an object that does not exist, so the run can only be ok if the quit
    // ends the script before it.
    engine::ScriptResult result =
        harness->Run({R"({"op":"key","name":"Escape"})", R"({"op":"tap","path":"Demo/Nope"})"});
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(result.quit);
}

TEST_F(DemoRunTest, AnotherSizeLaysOutAndTapsTheSameScene) {
    // Set before Boot, which passes the options on.
    options.width = 320;
    options.height = 480;
    Boot();
    engine::SpritePtr image = engine::Sprite::LoadPng(Shot("small.png"), "small");
    EXPECT_EQ(image->Width(), 320);
    EXPECT_EQ(image->Height(), 480);
    // The canvas and the camera follow the screen: button and sprite are
    // still on it, and taps still reach them through the event system.
    engine::ScreenRect button = Where(kButton);
    // The right and upper edges must lie within the 320 x 480 screen.
    EXPECT_LT(button.x + button.width, 320.0f);
    EXPECT_LT(button.y + button.height, 480.0f);
    ASSERT_TRUE(harness
                    ->Run({R"({"op":"tap","path":"Demo/Canvas/PlayButton"})",
                           R"({"op":"tap","path":"Demo/Sprites/Sun"})"})
                    .ok);
    EXPECT_EQ(harness->DumpPrefs(), engine::json::Parse(R"({"Demo.SpriteTaps":1,"Demo.Taps":1})"));
}

}  // namespace
