#include "engine/runner/StandardProbes.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/runner/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/support/EngineWorld.h"

namespace {

/// A 200 x 100 harness over a camera (10 pixels per unit) looking at two
/// one-unit sprites, and an overlay canvas with a 100 x 40 clipping viewport
/// in the middle holding a half-shown and a hidden child.
class StandardProbesTest : public ::testing::Test {
protected:
    StandardProbesTest() {
        options.headless = true;
        options.dataDir = (data / "save").string();
        options.contentDir = data.Path().string();
        options.width = 200;
        options.height = 100;
        engine::SceneManager::ClearRegistry();
        engine::SceneManager::Register(0, "Probes", [](engine::Scene& scene) {
            engine::GameObject& root = engine::GameObject::CreateInScene("Root", scene);
            engine::GameObject& eye = engine::GameObject::Create("Camera", &root);
            eye.tag = "MainCamera";
            eye.transform().SetPosition({0, 0, -10});
            engine::Camera& camera = eye.AddComponent<engine::Camera>();
            camera.orthographicSize = 5.0f;
            camera.cullingMask = ~(1 << 9);
            for (int layer : {0, 9}) {
                engine::GameObject& item = engine::GameObject::Create("Item" + std::to_string(layer), &root);
                item.layer = layer;
                item.transform().SetPosition({2, 1, 0});
                item.AddComponent<engine::SpriteRenderer>().sprite =
                    engine::Sprite::Placeholder("Item", 100, 100);
            }

            engine::GameObject& canvas = engine::GameObject::Create("Canvas", &root);
            canvas.AddComponent<engine::RectTransform>();
            canvas.AddComponent<engine::Canvas>();
            engine::GameObject& view = engine::GameObject::Create("View", &canvas);
            view.AddComponent<engine::RectTransform>().SetSizeDelta({100, 40});
            view.AddComponent<engine::RectMask2D>();
            for (float y : {30.0f, 80.0f}) {
                engine::GameObject& child = engine::GameObject::Create(y < 50 ? "Half" : "Gone", &view);
                engine::RectTransform& rect = child.AddComponent<engine::RectTransform>();
                rect.SetSizeDelta({100, 40});
                rect.SetAnchoredPosition({0, y});
                child.AddComponent<engine::Text>().SetText("<b>Hi</b> there");
            }
        });
        harness = std::make_unique<engine::Harness>(options);
        harness->Start();
    }
    ~StandardProbesTest() override {
        harness.reset();
        engine::SceneManager::ClearRegistry();
    }

    engine::ObjectView Inspect(const std::string& path) {
        engine::GameObject* object = harness->world().FindByPath(path);
        EXPECT_NE(object, nullptr) << path;
        return object != nullptr ? harness->Inspect(*object) : engine::ObjectView{};
    }

    engine::TempFolder data;
    engine::RunnerOptions options;
    std::unique_ptr<engine::Harness> harness;
};

TEST_F(StandardProbesTest, WorldObjectIsPlacedByItsRendererThroughTheMainCamera) {
    engine::ObjectView item = Inspect("Root/Item0");
    ASSERT_TRUE(item.rect);
    EXPECT_NEAR(item.rect->x, 115.0f, 0.01f);  // (2, 1) is 20 and 10 pixels off the centre
    EXPECT_NEAR(item.rect->y, 55.0f, 0.01f);
    EXPECT_NEAR(item.rect->width, 10.0f, 0.01f);
    EXPECT_NEAR(item.rect->height, 10.0f, 0.01f);
    // The camera does not draw layer 9, so that twin is nowhere on screen.
    EXPECT_FALSE(Inspect("Root/Item9").rect);
    engine::ScreenRect rect;
    std::string why;
    EXPECT_FALSE(harness->Locate("Root/Item9", rect, why));
    EXPECT_NE(why.find("no screen rectangle"), std::string::npos) << why;
}

// A script's shot names the stand-ins it shows beside itself: the drawn
// sprite, not its twin on a layer no camera draws; a later clean shot of the
// same name takes the list away.
TEST_F(StandardProbesTest, AShotListsTheStandInsItShowsAndACleanShotLeavesNoList) {
    const std::string shot = (data / "shot.png").string();
    const std::filesystem::path list = data / "shot-placeholders.json";
    ASSERT_TRUE(harness->Run({R"({"op":"screenshot","file":")" + shot + R"("})"}).ok);
    const engine::json::Value note = engine::json::Parse(engine::Files::ReadAll(list).value_or("{}"));
    EXPECT_EQ(note.value("screenshot", ""), "shot.png");
    ASSERT_EQ(note["placeholders"].size(), 1u) << note.dump();
    EXPECT_EQ(note["placeholders"][0]["picture"], "Item");
    EXPECT_EQ(note["placeholders"][0]["path"], "Root/Item0");

    harness->world().FindByPath("Root/Item0")->SetActive(false);
    ASSERT_TRUE(harness->Run({R"({"op":"screenshot","file":")" + shot + R"("})"}).ok);
    EXPECT_FALSE(std::filesystem::exists(list));
}

TEST_F(StandardProbesTest, CanvasObjectShowsOnlyWhatItsMaskLetsThroughAndItsPlainText) {
    engine::ObjectView half = Inspect("Root/Canvas/View/Half");
    ASSERT_TRUE(half.rect);
    EXPECT_NEAR(half.rect->x, 50.0f, 0.01f);
    EXPECT_NEAR(half.rect->width, 100.0f, 0.01f);
    EXPECT_NEAR(half.rect->y, 60.0f, 0.01f);  // its lower 10 pixels show, up to the viewport's top at 70
    EXPECT_NEAR(half.rect->height, 10.0f, 0.01f);
    EXPECT_EQ(half.text, "Hi there");
    engine::ObjectView gone = Inspect("Root/Canvas/View/Gone");
    EXPECT_FALSE(gone.rect);
    EXPECT_EQ(gone.text, "Hi there");  // not on screen, yet its text is known
}

class TextFitsTest : public EngineWorldTest {};

TEST_F(TextFitsTest, ATextFitsWhenNothingIsCutBrokenOrSpilled) {
    struct Case {
        const char* text;
        engine::Vector2 size;
        engine::Text::HorizontalWrap wrap;
        engine::Text::VerticalWrap vertical;
        bool fits;
    };
    const Case cases[] = {
        {"Baker", {200, 40}, engine::Text::HorizontalWrap::Wrap, engine::Text::VerticalWrap::Overflow, true},
        {"", {10, 10}, engine::Text::HorizontalWrap::Wrap, engine::Text::VerticalWrap::Overflow, true},
        // A word too long for its line is broken in two: cut, though every letter shows.
        {"Gardener",
         {40, 200},
         engine::Text::HorizontalWrap::Wrap,
         engine::Text::VerticalWrap::Overflow,
         false},
        // Wrapped at spaces into lines that fit the height: fine.
        {"Tap to serve",
         {70, 200},
         engine::Text::HorizontalWrap::Wrap,
         engine::Text::VerticalWrap::Overflow,
         true},
        // Too many lines for the height: spilling out, or dropped by truncation.
        {"one two three four",
         {60, 30},
         engine::Text::HorizontalWrap::Wrap,
         engine::Text::VerticalWrap::Overflow,
         false},
        {"one two three four",
         {60, 30},
         engine::Text::HorizontalWrap::Wrap,
         engine::Text::VerticalWrap::Truncate,
         false},
        // Never wrapped and wider than its rect.
        {"1000000",
         {30, 40},
         engine::Text::HorizontalWrap::Overflow,
         engine::Text::VerticalWrap::Overflow,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::GameObject& object = engine::GameObject::Create("Label");
        object.AddComponent<engine::RectTransform>().SetSizeDelta(c.size);
        engine::Text& text = object.AddComponent<engine::Text>();
        text.SetFontSize(20.0f);
        text.horizontalOverflow = c.wrap;
        text.verticalOverflow = c.vertical;
        text.SetText(c.text);
        EXPECT_EQ(engine::StandardProbes::TextFits(text, c.text, c.size), c.fits);
        engine::DestroyImmediate(object);
    }
}

}  // namespace
