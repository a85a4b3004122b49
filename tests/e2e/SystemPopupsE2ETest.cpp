/*
 * Boots a small scene with the settings, rate-us and quit popups inside the test process and
 * drives it with scripted taps and Escape keys. The fixture registers Build under a scene index,
 * and Boot makes a harness that starts it; calling Boot again over the same data folder acts as a
 * restart. After Harness::Run has played the operations, the tests read the tree dump, the sound
 * buses, the quit request or the pixels of a screenshot. The scene registry and the quit request
 * outlive a harness, so the fixture clears them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/ContentFolder.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/files/TempFolder.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Sprite.h"
#include "engine/runner/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawer.h"
#include "engine/ui/UiSystem.h"
#include "game/MainGame/Analytics/AnalyticsManager.h"
#include "game/MainGame/CloudDataSaveing/LoginManager.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/QuitGameView.h"
#include "game/MainGame/UI/RateUs/RateUsManager.h"
#include "game/MainGame/UI/RateUs/RateUsView.h"
#include "game/MainGame/UI/Settings/SettingView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/QueueHandler.h"
#include "game/MainGame/UIManagement/StackHandler.h"

namespace {

// Register and Start must be given the same index, or the harness would not find Build.
constexpr int kBuildIndex = 42;

/// The persistent managers, the settings, rate-us and quit popups on a
/// 540×960 canvas, and a settings button standing in for the home's.
void Build(engine::Scene& scene) {
    engine::GameObject& managers = engine::GameObject::CreateInScene("Managers", scene);
    // Kept inactive while the parts are put together: SetActive(true) comes last, after the sound
    // list and the registry's views are filled.
    managers.SetActive(false);
    managers.AddComponent<game::GlobalDataSavingManager>();
    managers.AddComponent<game::AnalyticsManager>();
    game::SoundHandler& sound = managers.AddComponent<game::SoundHandler>();
    sound._soundSOs = game::SoundSO::LoadAll(
        engine::ContentFolder(BLOOMVALE_SOURCE_CONTENT).Open(game::SoundSO::kContentFile));
    managers.AddComponent<game::StackHandler>();
    managers.AddComponent<game::QueueHandler>();
    managers.AddComponent<game::LoginManager>();
    managers.AddComponent<game::RateUsManager>();
    game::GameplayUIManager& registry = managers.AddComponent<game::GameplayUIManager>();
    // As a child of the managers, the event system is switched on together with them.
    engine::GameObject::Create("EventSystem", &managers).AddComponent<engine::EventSystem>();

    engine::GameObject& canvas = engine::GameObject::CreateInScene("Canvas", scene);
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    engine::CanvasScaler& scaler = canvas.AddComponent<engine::CanvasScaler>();
    // The same size as the screenshot in the settings test, whose pixel checks use fixed positions
    // and so depend on this layout.
    scaler.referenceResolution = {540.0f, 960.0f};
    scaler.matchWidthOrHeight = 0.5f;
    canvas.AddComponent<engine::GraphicRaycaster>();

    game::SettingView& settings = game::SettingView::Template(canvas);
    game::PopupBuilder::LabelledButton(canvas, "SettingsButton", "Settings", {0.0f, -380.0f}, {260.0f, 80.0f},
                                       game::PopupBuilder::kButtonColour,
                                       [weak = engine::Weak<game::SettingView>(&settings)] {
                                           // The handler holds only a weak handle, so a tap after
                                           // the view has been destroyed does nothing instead of
                                           // reaching a dead object.
                                           if (game::SettingView* view = weak.Get()) view->ShowView();
                                       });
    // The settings were created before the button and so have to be moved past it. The other two
    // popups are created after the button and need no move.
    settings.gameObject().SetAsLastSibling();  // popups above the home button
    game::RateUsView& rateUs = game::RateUsView::Template(canvas);
    game::QuitGameView& quit = game::QuitGameView::Template(canvas);
    canvas.AddComponent<game::ToastMessageHandler>();
    registry.views = {&settings, &rateUs, &quit};
    managers.SetActive(true);
}

class SystemPopupsE2ETest : public ::testing::Test {
protected:
    SystemPopupsE2ETest() {
        options.headless = true;
        // The save lies in the fixture's temporary folder, so it lasts through a second Boot but
        // does not pass from one test to the next.
        options.dataDir = (data / "save").string();
        options.contentDir = BLOOMVALE_SOURCE_CONTENT;
        // Scenes registered by an earlier test in this process must not remain. Registration then
        // has to come before Boot, which starts the scene by its index.
        engine::SceneManager::ClearRegistry();
        engine::SceneManager::Register(kBuildIndex, "SystemPopups", Build);
        Boot();
    }
    ~SystemPopupsE2ETest() override {
        // The harness goes first, while its scene is still registered. The quit test leaves a quit
        // request behind, which ClearQuit takes back so that the next test does not begin with it.
        harness.reset();
        engine::SceneManager::ClearRegistry();
        engine::Application::ClearQuit();
    }

    void Boot() {
        // The old harness must be gone before the new one is built: a plain assignment would
        // construct the second while the first was still running, and destroy the first only
        // afterwards.
        harness.reset();
        harness = std::make_unique<engine::Harness>(options);
        harness->Start(kBuildIndex);
    }
    // A path that is not in the tree gives false just like a hidden object, so false alone does
    // not prove that the object exists.
    bool Active(const std::string& path) {
        const engine::json::Value tree = harness->DumpTree();  // kept: the loop reads into it
        for (const auto& item : tree["objects"])
            if (item["path"] == path) return item["active"].get<bool>();
        return false;
    }
    // A missing object or text gives a message with the path, which makes a failed comparison say
    // where it looked.
    std::string Text(const std::string& path) {
        const engine::json::Value tree = harness->DumpTree();
        for (const auto& item : tree["objects"])
            if (item["path"] == path && item.contains("text")) return item["text"].get<std::string>();
        return "no text at " + path;
    }
    // Looked up on each call because Boot replaces the managers; a reference kept from before a
    // restart would point to a destroyed handler.
    static game::SoundHandler& Sound() { return *game::SoundHandler::Instance(); }

    engine::TempFolder data;
    engine::RunnerOptions options;
    std::unique_ptr<engine::Harness> harness;
};

TEST_F(SystemPopupsE2ETest, SettingsSwitchesMuteTheBusesAndSurviveARestartAndTheShotIsLegible) {
    // Setting the SHOT environment variable keeps the picture at a chosen path; otherwise it
    // disappears with the temporary folder.
    const std::string shot = getenv("SHOT") ? getenv("SHOT") : (data / "settings.png").string();
    // The operations are played in order, so the shot is taken after both switches were tapped.
    // The path is pasted into the JSON as it is and must not contain quotes or backslashes.
    engine::ScriptResult opened = harness->Run({
        R"({"op":"tap","path":"Canvas/SettingsButton"})",
        R"({"op":"wait","seconds":0.2})",
        R"({"op":"tap","path":"Canvas/SettingView/Panel/MusicRow/Switch"})",
        R"({"op":"tap","path":"Canvas/SettingView/Panel/SfxRow/Switch"})",
        R"({"op":"screenshot","file":")" + shot + R"("})",
    });
    ASSERT_TRUE(opened.ok) << opened.message;
    EXPECT_TRUE(Active("Canvas/SettingView"));
    EXPECT_EQ(Text("Canvas/SettingView/Panel/Title"), "Settings");
    EXPECT_EQ(Text("Canvas/SettingView/Panel/AccountButton/Label"), "save progress");
    // The switches are checked at both ends: the buses are really muted, and the view shows the
    // Off part.
    EXPECT_TRUE(Sound().musicBus().GetMute());
    EXPECT_TRUE(Sound().sfxBus().GetMute());
    EXPECT_TRUE(Active("Canvas/SettingView/Panel/MusicRow/Switch/Off"));

    // The panel fills the middle of the screen; the dimmed home shows at the edge.
    engine::SpritePtr image = engine::Sprite::LoadPng(shot, "settings");
    // The pixel positions below only make sense at this size, so a different one ends the test.
    ASSERT_EQ(image->Width(), 540);
    ASSERT_EQ(image->Height(), 960);
    // x 270 is the middle of the 540 pixel width. With a tolerance of 3, red passes from 247 to
    // 253 and green from 234 to 240.
    const engine::Color32 panel = image->ReadPixel(270, 140);
    EXPECT_NEAR(panel.r, 250, 3);
    EXPECT_NEAR(panel.g, 237, 3);
    EXPECT_LT(image->ReadPixel(5, 5).r, 60);

    Boot();  // a restart over the same save
    // Checked before the settings are opened again, so the mute must come from the saved data and
    // not from the view.
    EXPECT_TRUE(Sound().musicBus().GetMute());
    EXPECT_TRUE(Sound().sfxBus().GetMute());
    ASSERT_TRUE(
        harness->Run({R"({"op":"tap","path":"Canvas/SettingsButton"})", R"({"op":"frames","count":2})"}).ok);
    EXPECT_TRUE(Active("Canvas/SettingView/Panel/MusicRow/Switch/Off"));
    EXPECT_TRUE(Active("Canvas/SettingView/Panel/SfxRow/Switch/Off"));
}

TEST_F(SystemPopupsE2ETest, BackKeyAtTheHomeOpensTheQuitPopupAndASecondClosesIt) {
    ASSERT_TRUE(harness->Run({R"({"op":"key","name":"Escape"})", R"({"op":"wait","seconds":0.6})"}).ok);
    EXPECT_TRUE(Active("Canvas/QuitGameView"));
    EXPECT_EQ(Text("Canvas/QuitGameView/Panel/Title"), "Quit Bloomvale?");
    // The wait in the call before let the popup finish opening, so this second key meets an open
    // popup.
    ASSERT_TRUE(harness->Run({R"({"op":"key","name":"Escape"})", R"({"op":"wait","seconds":0.6})"}).ok);
    EXPECT_FALSE(Active("Canvas/QuitGameView"));

    // Over the settings the back key closes them first; then it asks to quit, and yes quits.
    // Popups animate in and out, and take taps once they have opened.
    ASSERT_TRUE(harness
                    ->Run({R"({"op":"tap","path":"Canvas/SettingsButton"})", R"({"op":"wait","seconds":0.6})",
                           R"({"op":"key","name":"Escape"})", R"({"op":"wait","seconds":0.6})"})
                    .ok);
    EXPECT_FALSE(Active("Canvas/SettingView"));
    // One key press closes only the topmost popup: it must not close the settings and ask to quit
    // as well.
    EXPECT_FALSE(Active("Canvas/QuitGameView"));
    // The outcome of this script is not asserted; the quit request read next is what counts. The
    // wait is needed before the tap because the popup has to be open to take it.
    harness->Run({R"({"op":"key","name":"Escape"})", R"({"op":"wait","seconds":0.6})",
                  R"({"op":"tap","path":"Canvas/QuitGameView/Panel/YesButton"})"});
    EXPECT_TRUE(harness->QuitRequested());
}

}  // namespace
