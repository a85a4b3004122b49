#include "engine/runner/StandardProbes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/material/ImageFilters.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonData.h"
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

// Two boned figures stand before the camera, a hat over a coat: one coat's
// picture is missing, so that figure draws the coat as its labelled stand-in.
TEST_F(StandardProbesTest, AFigureDrawingAMissingPartsStandInIsMarkedWithThatPictureAndAWholeOneIsNot) {
    engine::LogCapture log;
    engine::SpriteLibrary::Add(engine::ImageFilters::ToSprite(engine::PixelImage(4, 4), "Rig/Parts/hat"));
    engine::SpriteLibrary::Add(engine::ImageFilters::ToSprite(engine::PixelImage(4, 4), "Rig/Parts/coat"));
    for (const auto& [name, coat] : {std::pair{"Lost", "Rig/Parts/lost"}, {"Whole", "Rig/Parts/coat"}}) {
        engine::GameObject& object = engine::GameObject::Create(name, harness->world().FindByPath("Root"));
        object.transform().SetPosition({name == std::string("Lost") ? -5.0f : 5.0f, -3.0f, 0.0f});
        object.AddComponent<engine::SkeletonAnimation>().Initialize(engine::SkeletonData::Load(
            engine::ContentFile::FromText(std::string("Rigs/") + name,
                                          R"({
              "height": 100, "bones": [{"name": "root"}],
              "slots": [{"name": "coat", "bone": "root", "attachment": "coat"},
                        {"name": "hat", "bone": "root", "attachment": "hat"}],
              "skins": [{"name": "default", "attachments": {
                "coat": {"coat": {"picture": ")" +
                                              std::string(coat) + R"(", "y": 40, "width": 50, "height": 60}},
                "hat": {"hat": {"picture": "Rig/Parts/hat", "y": 85, "width": 40, "height": 20}}}}]})")));
    }
    const std::string shot = (data / "shot.png").string();
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(harness->Run({R"({"op":"screenshot","file":")" + shot + R"("})"}).ok);

    const engine::json::Value note =
        engine::json::Parse(engine::Files::ReadAll(data / "shot-placeholders.json").value_or("{}"));
    std::vector<std::string> listed;
    for (const engine::json::Value& shown : note["placeholders"])
        listed.push_back(shown["path"].get<std::string>() + " " + shown["picture"].get<std::string>());
    EXPECT_EQ(listed, (std::vector<std::string>{"Root/Item0 Item", "Root/Lost Rig/Parts/lost"}));
    // Placed where the world draws it: 3 units tall on its feet at (-5, -3), 10 pixels a unit.
    engine::ObjectView lost = Inspect("Root/Lost");
    ASSERT_TRUE(lost.rect);
    EXPECT_NEAR(lost.rect->x, 39.5f, 0.01f);
    EXPECT_NEAR(lost.rect->y, 20.0f, 0.01f);
    EXPECT_NEAR(lost.rect->width, 21.0f, 0.01f);
    EXPECT_NEAR(lost.rect->height, 30.0f, 0.01f);
    EXPECT_FALSE(Inspect("Root/Whole").placeholder);
    EXPECT_TRUE(Inspect("Root/Whole").rect);

    // Noted as missing art under its own name, and logged once for both shots.
    std::vector<std::string> missing = engine::SpriteLibrary::PlaceholderNames();
    EXPECT_NE(std::find(missing.begin(), missing.end(), "Rig/Parts/lost"), missing.end());
    int logged = 0;
    for (const engine::LogEntry& entry : log.Entries())
        logged += entry.text.find("Rig/Parts/lost") != std::string::npos ? 1 : 0;
    EXPECT_EQ(logged, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no picture 'Rig/Parts/lost'"));

    // Faded out, the figure shows nothing, its stand-in included.
    harness->world().FindByPath("Root/Lost")->GetComponent<engine::SkeletonAnimation>()->color.a = 0.0f;
    EXPECT_FALSE(Inspect("Root/Lost").placeholder);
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
