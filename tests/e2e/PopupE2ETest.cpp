/*
 * Starts a small scene built in code in a headless harness and presses Escape twice, once to open
 * a popup and once to close it. Build creates the managers, the view and its animation; the
 * fixture registers it under a build index and starts the harness on that index. The test then
 * checks both states through the active flags of the tree dump, the pixels of two screenshots and
 * the recorded analytics events. The scene registry is static state shared between tests, so the
 * fixture clears it before and after each one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/files/TempFolder.h"
#include "engine/render/Sprite.h"
#include "engine/runner/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawer.h"
#include "engine/ui/UiSystem.h"
#include "game/MainGame/Analytics/AnalyticsManager.h"
#include "game/MainGame/UI/PopUpInOutAnimation.h"
#include "game/MainGame/UI/QuitGameView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/QueueHandler.h"
#include "game/MainGame/UIManagement/StackHandler.h"
#include "tests/e2e/ScriptDumps.h"
#include "tests/support/AnalyticsRecorder.h"

namespace {

constexpr int kBuildIndex = 41;
// In 8-bit channels this is red 0.95 * 255 = 242 and green 0.80 * 255 = 204, the values the test
// looks for in the open screenshot.
const engine::Color kPanel(0.95f, 0.80f, 0.35f, 1.0f);

// The anchors span the whole parent and the size delta adds nothing, so the rect takes the
// parent's size.
engine::RectTransform& Stretch(engine::GameObject& object) {
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    return rect;
}

// The test looks at the screen 0.6 seconds after each key press, so slower timings here need a
// longer wait there.
std::shared_ptr<game::PopUpAnimationDataSO> PopupData() {
    auto data = std::make_shared<game::PopUpAnimationDataSO>();
    data->interval = {0.1f, 0.05f};
    data->speed = {0.3f, 0.2f};
    data->startScale = {0.2f, 0.2f, 1.0f};
    data->endScale = {1.0f, 1.0f, 1.0f};
    data->xInCurve = data->yInCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    data->xOutCurve = data->yOutCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // With a single black colour key only the opacity changes, from 0 to 0.7, so 30% of what lies
    // behind still shows through at the end.
    data->bgColor = engine::Gradient({{engine::Color::Black(), 0.0f}}, {{0.0f, 0.0f}, {0.7f, 1.0f}});
    data->bgSpeed = {0.3f, 0.2f};
    return data;
}

/// The persistent managers of the view framework and a canvas holding the
/// quit popup, which the back key opens on an empty back stack.
void Build(engine::Scene& scene) {
    engine::GameObject& managers = engine::GameObject::CreateInScene("Managers", scene);
    // Kept inactive while the scene is put together, so the managers do not wake before the
    // registry knows its view.
    managers.SetActive(false);
    managers.AddComponent<game::AnalyticsManager>().isEnable = true;
    managers.AddComponent<game::StackHandler>();
    managers.AddComponent<game::QueueHandler>();
    game::GameplayUIManager& registry = managers.AddComponent<game::GameplayUIManager>();

    engine::GameObject& canvasObject = engine::GameObject::CreateInScene("Canvas", scene);
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();

    engine::GameObject& popup = engine::GameObject::Create("QuitGameView", &canvasObject);
    // The popup starts closed; the first Escape has to be what activates it.
    popup.SetActive(false);
    Stretch(popup);
    game::QuitGameView& view = popup.AddComponent<game::QuitGameView>();
    game::PopUpInOutAnimation& animation = popup.AddComponent<game::PopUpInOutAnimation>();
    animation._popUpAnimationDataSO = PopupData();
    animation._popUpCanvasGroup = &popup.AddComponent<engine::CanvasGroup>();
    // Created before the panel, so it is drawn beneath it and dims the background but not the
    // panel's own colour.
    engine::GameObject& base = engine::GameObject::Create("BlackBase", &popup);
    Stretch(base);
    animation._blackBase = &base.AddComponent<engine::Image>();

    engine::GameObject& panel = engine::GameObject::Create("Panel", &popup);
    engine::RectTransform& panelRect = panel.AddComponent<engine::RectTransform>();
    panelRect.SetSizeDelta({400.0f, 260.0f});
    panel.AddComponent<engine::Image>().color = kPanel;
    engine::GameObject& title = engine::GameObject::Create("Title", &panel);
    Stretch(title);
    engine::Text& text = title.AddComponent<engine::Text>();
    text.SetText("Quit Bloomvale?");
    text.SetFontSize(36.0f);
    text.color = engine::Color(0.1f, 0.1f, 0.1f, 1.0f);
    animation._objects = {&panelRect};
    view.popUpInOutAnimation = &animation;

    // The last child of the canvas, so it lies over the popup. Its image has zero alpha and leaves
    // no trace in the screenshots.
    engine::GameObject& blocker = engine::GameObject::Create("TapBlocker", &canvasObject);
    Stretch(blocker);
    engine::Image& blockerImage = blocker.AddComponent<engine::Image>();
    blockerImage.color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    blocker.SetActive(false);
    animation._tapBlockerImage = &blockerImage;

    // The views must be listed before the next line activates the managers.
    registry.views = {&view};
    managers.SetActive(true);
}

class PopupE2ETest : public ::testing::Test {
protected:
    PopupE2ETest() {
        options.headless = true;
        options.dataDir = (data / "save").string();
        options.contentDir = BLOOMVALE_SOURCE_CONTENT;
        // Scenes left by an earlier test go first, and Build must be registered before Start asks
        // for its index.
        engine::SceneManager::ClearRegistry();
        engine::SceneManager::Register(kBuildIndex, "Popup", Build);
        harness = std::make_unique<engine::Harness>(options);
        harness->Start(kBuildIndex);
    }
    ~PopupE2ETest() override {
        // Reset by hand rather than left to member destruction, so the harness is gone before the
        // registry is emptied.
        harness.reset();
        engine::SceneManager::ClearRegistry();
    }

    static const engine::json::Value* Find(const engine::json::Value& tree, const std::string& path) {
        return script_dumps::Object(tree, path);
    }

    // Declared first and so destroyed last: the folder outlives everything that uses it.
    engine::TempFolder data;
    // Constructed before the constructor body starts the harness, so it is in place from the first
    // frame.
    AnalyticsRecorder analytics;
    engine::RunnerOptions options;
    std::unique_ptr<engine::Harness> harness;
};

TEST_F(PopupE2ETest, BackKeyOpensTheQuitPopupOnAnEmptyStackAndTheNextOneClosesIt) {
    const std::string open = (data / "open.png").string();
    const std::string closed = (data / "closed.png").string();
    engine::ScriptResult opened = harness->Run({
        R"({"op":"key","name":"Escape"})",
        R"({"op":"wait","seconds":0.6})",
        R"({"op":"screenshot","file":")" + open + R"("})",
    });
    // Stops here on a failed step, since the checks below need the popup open and its screenshot
    // written.
    ASSERT_TRUE(opened.ok) << opened.message;
    engine::json::Value tree = harness->DumpTree();
    const engine::json::Value* title = Find(tree, "Canvas/QuitGameView/Panel/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ((*title)["text"], "Quit Bloomvale?");
    EXPECT_TRUE((*Find(tree, "Canvas/QuitGameView"))["active"].get<bool>());
    EXPECT_FALSE((*Find(tree, "Canvas/TapBlocker"))["active"].get<bool>());

    engine::ScriptResult shut = harness->Run({
        R"({"op":"key","name":"Escape"})",
        R"({"op":"wait","seconds":0.6})",
        R"({"op":"screenshot","file":")" + closed + R"("})",
    });
    ASSERT_TRUE(shut.ok) << shut.message;
    // The dump is a temporary that ends with this statement, so the pointer from Find must not be
    // kept.
    EXPECT_FALSE((*Find(harness->DumpTree(), "Canvas/QuitGameView"))["active"].get<bool>());

    // The panel fills the middle of the first shot; the dark base dims its edge.
    engine::SpritePtr shown = engine::Sprite::LoadPng(open, "open");
    engine::SpritePtr gone = engine::Sprite::LoadPng(closed, "closed");
    // The title's rect covers the whole panel, so this point also has to miss its dark letters.
    const engine::Color32 panel = shown->ReadPixel(270, 360);
    EXPECT_NEAR(panel.r, 242, 3);
    EXPECT_NEAR(panel.g, 204, 3);
    EXPECT_FALSE(gone->ReadPixel(270, 360) == panel);
    // A strict comparison works only on a background with some red in it: a value of 100 would
    // drop to about 30 under the base.
    EXPECT_LT(shown->ReadPixel(10, 10).r, gone->ReadPixel(10, 10).r);
    EXPECT_TRUE(gone->ReadPixel(270, 360) == gone->ReadPixel(10, 10));  // nothing left on screen

    std::vector<engine::json::Value> events = analytics.Events();
    // Exactly one event per key press; a further stack change would fail here.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].dump(),
              R"({"event":"StackAdd","parameters":{"POPUP_NAME":"game::QuitGameView","STACK_COUNT":"0"}})");
    // The counts are those before each change: 0 when the popup is added to an empty stack, 1 when
    // it is removed.
    EXPECT_EQ(
        events[1].dump(),
        R"({"event":"StackRemove","parameters":{"POPUP_NAME":"game::QuitGameView","STACK_COUNT":"1"}})");
}

}  // namespace
