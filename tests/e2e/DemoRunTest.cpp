#include <gtest/gtest.h>

#include "app/DemoScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/render/Sprite.h"
#include "engine/runner/Harness.h"

namespace {

/// The demo scene played in-process through the same harness as --script.
class DemoRunTest : public ::testing::Test {
protected:
    DemoRunTest() {
        options.headless = true;
        options.dataDir = (data / "save").string();
        options.contentDir = BLOOMVALE_SOURCE_CONTENT;
        options.seed = 3;
        options.clock = "2024-05-01T08:00:00Z";
        engine::SceneManager::ClearRegistry();
        app::DemoScene::Register();
    }
    ~DemoRunTest() override { engine::SceneManager::ClearRegistry(); }

    engine::Harness& Boot() {
        harness = std::make_unique<engine::Harness>(options);
        harness->Start(app::DemoScene::kBuildIndex);
        return *harness;
    }

    const engine::json::Value* Find(const engine::json::Value& tree, const std::string& path) {
        for (const auto& item : tree["objects"])
            if (item["path"] == path) return &item;
        return nullptr;
    }

    engine::TempFolder data;
    engine::RunnerOptions options;
    std::unique_ptr<engine::Harness> harness;
};

TEST_F(DemoRunTest, ScriptTapsDragsAndLeavesItsTracesInTheDumps) {
    Boot();
    std::string shot = (data / "shot.png").string();
    engine::ScriptResult result = harness->Run({
        R"({"op":"wait","seconds":0.5})",
        R"({"op":"tap","path":"Demo/PlayButton"})",
        R"({"op":"tap","path":"Demo/PlayButton"})",
        R"({"op":"tap","x":5,"y":5})",  // outside the button: no click
        R"({"op":"drag","from":"Demo/List/Row4","to":"Demo/Title"})",
        R"({"op":"screenshot","file":")" + shot + R"("})",
    });
    ASSERT_TRUE(result.ok) << result.message;

    EXPECT_EQ(harness->DumpPrefs(), engine::json::Parse(R"({"Demo.Taps":2})"));

    engine::json::Value tree = harness->DumpTree();
    const engine::json::Value* button = Find(tree, "Demo/PlayButton");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ((*button)["text"], "Tapped 2");
    EXPECT_TRUE((*button)["active"].get<bool>());
    ASSERT_TRUE(button->contains("rect"));
    // The drag scrolled the list: the first row left the viewport, the last came in.
    ASSERT_NE(Find(tree, "Demo/List/Row0"), nullptr);
    EXPECT_FALSE(Find(tree, "Demo/List/Row0")->contains("rect"));
    EXPECT_TRUE(Find(tree, "Demo/List/Row11")->contains("rect"));

    engine::SpritePtr image = engine::Sprite::LoadPng(shot, "shot");
    EXPECT_EQ(image->Width(), 540);
    EXPECT_EQ(image->Height(), 960);
    bool varied = false;
    engine::Color32 first = image->ReadPixel(0, 0);
    for (int y = 0; y < image->Height() && !varied; y += 7)
        for (int x = 0; x < image->Width() && !varied; x += 7)
            varied = !(image->ReadPixel(x, y) == first);
    EXPECT_TRUE(varied);
}

TEST_F(DemoRunTest, ClicksSurviveARestartThroughTheDataFolder) {
    Boot();
    ASSERT_TRUE(harness->Run({R"({"op":"tap","path":"Demo/PlayButton"})"}).ok);
    harness.reset();
    Boot();
    engine::json::Value tree = harness->DumpTree();
    EXPECT_EQ((*Find(tree, "Demo/PlayButton"))["text"], "Tapped 1");
}

TEST_F(DemoRunTest, BackKeyQuitsTheDemo) {
    Boot();
    engine::ScriptResult result =
        harness->Run({R"({"op":"key","name":"Escape"})", R"({"op":"tap","path":"Demo/Nope"})"});
    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(result.quit);
}

TEST_F(DemoRunTest, ScreenshotFollowsTheRequestedSize) {
    options.width = 320;
    options.height = 480;
    Boot();
    std::string shot = (data / "small.png").string();
    ASSERT_TRUE(harness->Screenshot(shot));
    engine::SpritePtr image = engine::Sprite::LoadPng(shot, "small");
    EXPECT_EQ(image->Width(), 320);
    EXPECT_EQ(image->Height(), 480);
    // The layout follows the screen: the button still fits and can be tapped.
    EXPECT_TRUE(harness->Run({R"({"op":"tap","path":"Demo/PlayButton"})"}).ok);
}

}  // namespace
