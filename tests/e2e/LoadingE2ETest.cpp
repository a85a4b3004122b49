/*
 * Builds a small start-up scene in code and plays it headless in-process, to check that loading
 * fills its bar and gives way to the transition, and that a failed internet check holds it back.
 * The fixture registers Build under one scene number; Start then installs the settings, makes the
 * harness and starts that scene, so settings changed after Start come too late for the scene's
 * start. The tests read the scene by object path and move it on in two ways: by game seconds
 * through harness scripts, and by StepUntil, which also lets real time pass for answers that come
 * over sockets.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/content/ContentFolder.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/files/TempFolder.h"
#include "engine/net/Http.h"
#include "engine/runner/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawer.h"
#include "engine/ui/UiSystem.h"
#include "game/MainGame/Analytics/AnalyticsManager.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/InternetCheck/InternetChecker.h"
#include "game/MainGame/InternetCheck/InternetManager.h"
#include "game/MainGame/Managers/ManagerInstanceLoader.h"
#include "game/MainGame/Managers/ManagerLoader.h"
#include "game/MainGame/Tutorial/TipsDataSO.h"
#include "game/MainGame/UI/Loading/LoadingView.h"
#include "game/MainGame/UI/Loading/TransitionView.h"
#include "game/MainGame/UI/SystemPopups/NetworkErrorView.h"
#include "game/MainGame/UI/Widgets/UIPerfectFill.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"
#include "game/MainGame/UIManagement/QueueHandler.h"
#include "game/MainGame/UIManagement/StackHandler.h"
#include "tests/e2e/GameRun.h"
#include "tests/game/MainGame/InternetCheck/LocalHeadServer.h"

namespace {

constexpr int kBuildIndex = 43;

// With a size delta of zero the rectangle is exactly the span between its anchors, so the layout
// follows the parent's size and no pixel sizes are needed.
engine::RectTransform& Rect(engine::GameObject& object, engine::Vector2 anchorMin,
                            engine::Vector2 anchorMax) {
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta({0.0f, 0.0f});
    return rect;
}

// The anchors min and max are fractions of the parent. A label made without text starts empty and
// is handed to a view as one of its text fields.
engine::Text& Label(const std::string& name, engine::GameObject& parent, engine::Vector2 min,
                    engine::Vector2 max, const std::string& text = "") {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    Rect(object, min, max);
    engine::Text& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(28.0f);
    return label;
}

/// The start-up scene: the persistent managers, the internet checker, the
/// loader with the internet manager first and one more manager after it, and
/// the loading, transition and network error screens of GlobalUIManager.
void Build(engine::Scene& scene) {
    engine::GameObject& managers = engine::GameObject::CreateInScene("Managers", scene);
    // Kept inactive while components are added and fields set. It is switched on at the end of
    // Build, when the registry has its views.
    managers.SetActive(false);
    managers.AddComponent<game::AnalyticsManager>().isEnable = true;
    managers.AddComponent<game::StackHandler>();
    managers.AddComponent<game::QueueHandler>();
    managers.AddComponent<game::InternetChecker>()._timeOutInSeconds = 2;
    game::GlobalUIManager& registry = managers.AddComponent<game::GlobalUIManager>();

    engine::GameObject& internet = engine::GameObject::CreateInScene("InternetManager", scene);
    internet.SetActive(false);
    internet.AddComponent<game::ManagerInstanceLoader>().loadingType = game::LoadingType::Manual;
    // The second test waits 6 game seconds with the server down, longer than this period of 5, so
    // the popup has to last beyond a whole period.
    internet.AddComponent<game::InternetManager>().continuousQueryTimeInSeconds = 5;
    engine::GameObject& other = engine::GameObject::CreateInScene("SoundManager", scene);
    other.SetActive(false);
    other.AddComponent<game::ManagerInstanceLoader>();
    engine::GameObject& loaderObject = engine::GameObject::CreateInScene("ManagerLoader", scene);
    loaderObject.SetActive(false);
    // The order matters: the internet manager comes first, so while it is unfinished the entry
    // after it must not start. Build leaves both manager objects inactive, which lets the second
    // test take SoundManager becoming active as the sign that the loader got past the first entry.
    loaderObject.AddComponent<game::ManagerLoader>().managers = {
        internet.GetComponent<game::ManagerInstanceLoader>(),
        other.GetComponent<game::ManagerInstanceLoader>()};

    engine::GameObject& canvas = engine::GameObject::CreateInScene("Canvas", scene);
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();

    engine::GameObject& loadingObject = engine::GameObject::Create("LoadingView", &canvas);
    Rect(loadingObject, {0, 0}, {1, 1});
    loadingObject.AddComponent<engine::Image>().color = engine::Color(0.2f, 0.5f, 0.4f, 1.0f);
    game::LoadingView& loading = loadingObject.AddComponent<game::LoadingView>();
    engine::GameObject& barObject = engine::GameObject::Create("Bar", &loadingObject);
    engine::RectTransform& barRect = Rect(barObject, {0.1f, 0.2f}, {0.9f, 0.24f});
    barObject.AddComponent<engine::Image>().color = engine::Color(0.95f, 0.8f, 0.3f, 1.0f);
    game::UIPerfectFill& bar = barObject.AddComponent<game::UIPerfectFill>();
    bar._rectTransform = &barRect;
    // The anchors span 0.9 - 0.1 = 0.8 of the parent, so 432 fits a canvas 540 wide. A change to
    // the anchors or the screen width needs a new value here.
    bar.totalWidth = 432.0f;  // the bar's width: empty at 0
    loading._fillBar = &bar;
    // Read from the same content file that the first test loads again to check the tip on show.
    loading._tipsDataSO = std::make_shared<game::TipsDataSO>(game::TipsDataSO::Load(
        engine::ContentFolder(BLOOMVALE_SOURCE_CONTENT).Open(game::TipsDataSO::kContentFile)));
    loading.tipsText = &Label("Tip", loadingObject, {0.05f, 0.3f}, {0.95f, 0.4f});
    loading.loadingText = &Label("Loading", loadingObject, {0.1f, 0.25f}, {0.9f, 0.3f});
    loading.versionText = &Label("Version", loadingObject, {0.7f, 0.0f}, {1.0f, 0.05f});

    engine::GameObject& transitionObject = engine::GameObject::Create("TransitionView", &canvas);
    Rect(transitionObject, {0, 0}, {1, 1});
    transitionObject.AddComponent<engine::Image>().color = engine::Color(0.1f, 0.1f, 0.15f, 1.0f);
    game::TransitionView& transition = transitionObject.AddComponent<game::TransitionView>();
    transitionObject.SetActive(false);

    engine::GameObject& networkObject = engine::GameObject::Create("NetworkErrorView", &canvas);
    Rect(networkObject, {0.1f, 0.4f}, {0.9f, 0.6f});
    networkObject.AddComponent<engine::Image>().color = engine::Color(0.95f, 0.95f, 0.95f, 1.0f);
    game::NetworkErrorView& network = networkObject.AddComponent<game::NetworkErrorView>();
    Label("Title", networkObject, {0, 0.5f}, {1, 1}, "No Internet Connection");
    engine::GameObject& retryObject = engine::GameObject::Create("Retry", &networkObject);
    Rect(retryObject, {0.3f, 0.1f}, {0.7f, 0.4f});
    retryObject.AddComponent<engine::Image>().color = engine::Color(0.3f, 0.6f, 0.9f, 1.0f);
    network._retryButton = &retryObject.AddComponent<engine::Button>();
    Label("Label", retryObject, {0, 0}, {1, 1}, "Retry");
    networkObject.SetActive(false);

    // The list has to be filled before the managers are activated below, and the loader is
    // activated last, when the registry, the checker and the views are in place.
    registry.views = {&loading, &transition, &network};
    managers.SetActive(true);
    loaderObject.SetActive(true);
}

class LoadingE2ETest : public ::testing::Test {
protected:
    // The scene registry is shared by the whole process, so entries left by other tests are
    // cleared before this scene is registered. No harness exists yet; Start makes it from these
    // options.
    LoadingE2ETest() {
        options.headless = true;
        options.dataDir = (data / "save").string();
        options.contentDir = BLOOMVALE_SOURCE_CONTENT;
        engine::SceneManager::ClearRegistry();
        engine::SceneManager::Register(kBuildIndex, "StartUp", Build);
    }
    // The harness goes first, while the settings and the scene registration it ran with are still
    // there. The process-wide state is put back after it, so that the next test does not inherit
    // this one's check address or scene.
    ~LoadingE2ETest() override {
        harness.reset();
        engine::Http::Use(nullptr);
        game::GameSettings::Use({});
        engine::SceneManager::ClearRegistry();
    }

    void Start(const std::string& checkUrl) {
        game::GameSettings settings = NoTutorialSettings();
        settings.internetCheckUrl = checkUrl;
        game::GameSettings::Use(settings);
        harness = std::make_unique<engine::Harness>(options);
        // The UI gets its size before the scene starts, because the anchored rectangles are
        // fractions of it.
        engine::UiSystem::Get().SetScreenSize(static_cast<float>(engine::Screen::width()),
                                              static_cast<float>(engine::Screen::height()));
        harness->AddDrawer(10, [](engine::Painter& painter) { engine::UiDrawer::DrawAll(painter); });
        harness->Start(kBuildIndex);
    }

    // True needs the object and its parents to be active. A path that finds nothing counts as
    // inactive.
    bool Active(const std::string& path) {
        engine::GameObject* object = harness->world().FindByPath(path);
        return object != nullptr && object->activeInHierarchy();
    }
    // The loading bar must be in the scene: the result of the lookup is used directly.
    float Bar() {
        return harness->world()
            .FindByPath("Canvas/LoadingView/Bar")
            ->GetComponent<game::UIPerfectFill>()
            ->FillValue();
    }
    // A missing object or one without a Text gives an empty string, so a wrong path shows up as a
    // failed comparison instead of a crash.
    std::string TextAt(const std::string& path) {
        engine::GameObject* object = harness->world().FindByPath(path);
        engine::Text* text = object == nullptr ? nullptr : object->GetComponent<engine::Text>();
        return text == nullptr ? "" : text->text();
    }
    /// Frames with real pauses until pred holds: the check's answers come from sockets.
    bool StepUntil(const std::function<bool()>& pred, double maxSeconds = 10.0) {
        // The limit is wall-clock time, not game time. The condition is tested before the first
        // step, so one that already holds costs no frame, and false means that time ran out.
        auto start = std::chrono::steady_clock::now();
        while (!pred()) {
            if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > maxSeconds)
                return false;
            harness->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    engine::TempFolder data;
    engine::RunnerOptions options;
    std::unique_ptr<engine::Harness> harness;
};

TEST_F(LoadingE2ETest, HeadlessStartFillsTheLoadingBarWithATipThenHandsOverToTheTransition) {
    Start("");  // no check address: online
    // Read before any further frame, so the tip has to be in place as soon as the scene has
    // started. Which tip is picked is left open: it only has to be one from the content file.
    const std::string tip = TextAt("Canvas/LoadingView/Tip");
    game::TipsDataSO tips = game::TipsDataSO::Load(
        engine::ContentFolder(BLOOMVALE_SOURCE_CONTENT).Open(game::TipsDataSO::kContentFile));
    EXPECT_NE(std::find(tips._tipsText.begin(), tips._tipsText.end(), tip), tips._tipsText.end()) << tip;
    EXPECT_EQ(TextAt("Canvas/LoadingView/Version"), engine::Application::version());

    std::vector<float> fills;
    // Samples the bar after about 0.95, 1.9, 2.85 and 3.8 game seconds, with the loading view
    // still up each time. The extra 0.5 below reaches 4.3, so the hand-over has to fall between
    // 3.8 and 4.3 seconds.
    for (int second = 0; second < 4; ++second) {
        ASSERT_TRUE(harness->Run({R"({"op":"wait","seconds":0.95})"}).ok);
        ASSERT_TRUE(Active("Canvas/LoadingView"));
        fills.push_back(Bar());
    }
    // Sorted order allows equal neighbours, so a bar that never moved would pass this check; the
    // two bounds below rule that out.
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    EXPECT_GT(fills.front(), 0.2f);
    EXPECT_GT(fills.back(), 0.9f);
    ASSERT_TRUE(harness->Run({R"({"op":"wait","seconds":0.5})"}).ok);
    EXPECT_FALSE(Active("Canvas/LoadingView"));
    EXPECT_TRUE(Active("Canvas/TransitionView"));
    EXPECT_FALSE(Active("Canvas/NetworkErrorView"));
}

TEST_F(LoadingE2ETest, StoppedCheckServerHoldsTheStartUpOnTheNetworkPopupUntilARetryIsAnswered) {
    game::testing::LocalHeadServer server;
    const std::string url = server.Url();
    // The server ran just long enough to give an address. Stopped, it leaves the check without an
    // answer, and the same address can be brought back later.
    server.Stop();
    Start(url);
    // The failure arrives in real time through a socket, hence StepUntil here and not a wait in
    // game seconds.
    ASSERT_TRUE(StepUntil([&] { return Active("Canvas/NetworkErrorView"); }));
    EXPECT_EQ(TextAt("Canvas/NetworkErrorView/Title"), "No Internet Connection");
    ASSERT_TRUE(harness->Run({R"({"op":"wait","seconds":6})"}).ok);
    EXPECT_TRUE(Active("Canvas/NetworkErrorView"));
    EXPECT_TRUE(Active("Canvas/LoadingView"));
    EXPECT_LT(Bar(), 0.01f);  // nothing reported: the internet manager holds the first entry
    EXPECT_FALSE(Active("SoundManager"));

    server.Start();  // the same address answers again
    engine::Button* retry =
        harness->world().FindByPath("Canvas/NetworkErrorView/Retry")->GetComponent<engine::Button>();
    retry->Press();
    ASSERT_TRUE(StepUntil([&] { return !Active("Canvas/NetworkErrorView"); }));
    EXPECT_TRUE(Active("SoundManager"));  // the start-up went on
    // At least one and not exactly one, since the check may be repeated.
    EXPECT_GE(server.requests.load(), 1);
    // Starts again from the retry: 4.5 seconds is a little more than the 4.3 after which the first
    // test finds the loading view gone.
    ASSERT_TRUE(harness->Run({R"({"op":"wait","seconds":4.5})"}).ok);
    EXPECT_FALSE(Active("Canvas/LoadingView"));
    EXPECT_TRUE(Active("Canvas/TransitionView"));
}

}  // namespace
