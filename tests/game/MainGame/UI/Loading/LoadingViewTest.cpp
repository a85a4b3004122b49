/*
 * Checks the loading screen from start-up to the handover to the transition screen. A manager
 * loader turns finished entries into progress, the screen keeps that progress within 0 to 1, and
 * the bar follows it over at least four seconds before the transition takes over. The fixture only
 * prepares preferences, version and tips; each test calls StartUp itself, so that it can set flags
 * or a starting fill beforehand. Loading then waits until the test calls FinishLoading or reports
 * progress directly.
 */
#include "game/MainGame/UI/Loading/LoadingView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/content/ContentFolder.h"
#include "engine/core/Application.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Analytics/DesignAnalyticsManager.h"
#include "game/MainGame/Managers/ManagerInstanceLoader.h"
#include "game/MainGame/Managers/ManagerLoader.h"
#include "game/MainGame/UI/Loading/TransitionView.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"
#include "tests/game/MainGame/UIManagement/ViewTestSupport.h"

namespace game::testing {
namespace {

/// The loading screen, shown in the start-up scene, with its bar, texts and
/// the tips of the content, the transition screen beside it, and a manager
/// loader whose only entry reports done when the test says so.
class LoadingViewTest : public ViewFrameworkTest {
protected:
    LoadingViewTest() {
        // A fresh in-memory store gives each test its own first-start flag, and the destructor
        // takes it out again.
        engine::Prefs::Use(std::make_shared<engine::MemoryPreferenceStore>());
        engine::Application::SetVersion("1.4.0");
        // The tips come from the project's real content folder, so these tests also need that file
        // to be present and readable.
        tips = std::make_shared<TipsDataSO>(TipsDataSO::Load(
            engine::ContentFolder(BLOOMVALE_SOURCE_DIR "/content").Open(TipsDataSO::kContentFile)));
    }
    ~LoadingViewTest() override { engine::Prefs::Use(nullptr); }

    /// Builds the start-up scene; the loader's entry is Manual and not yet done.
    void StartUp(float dummyFill = 0.0f) {
        engine::GameObject& entryObject = engine::GameObject::Create("Manager");
        // The object stays inactive until its loading type is set, so the component does not wake
        // with the default type. The loader, the screen and the registry below are built the same
        // way.
        entryObject.SetActive(false);
        entry = &entryObject.AddComponent<ManagerInstanceLoader>();
        entry->loadingType = LoadingType::Manual;
        engine::GameObject& loaderObject = engine::GameObject::Create("ManagerLoader");
        loaderObject.SetActive(false);
        loaderObject.AddComponent<ManagerLoader>().managers = {
            entry, entry};  // 0 after the first, 1 after the second

        transition = &View<TransitionView>("TransitionView");
        engine::GameObject& screen = engine::GameObject::Create("LoadingView");
        screen.SetActive(false);
        loading = &screen.AddComponent<LoadingView>();
        bar = &engine::GameObject::Create("Bar", &screen).AddComponent<UIPerfectFill>();
        bar->_rectTransform = &bar->gameObject().AddComponent<engine::RectTransform>();
        loading->_fillBar = bar;
        loading->_tipsDataSO = tips;
        loading->tipsText = &engine::GameObject::Create("Tip", &screen).AddComponent<engine::Text>();
        loading->versionText = &engine::GameObject::Create("Version", &screen).AddComponent<engine::Text>();
        loading->loadingText = &engine::GameObject::Create("Dots", &screen).AddComponent<engine::Text>();
        loading->_dummyFillValue = dummyFill;

        engine::GameObject& global = engine::GameObject::Create("GlobalUIManager");
        // The waking order matters: the registry comes first and already holds both views, then
        // the loader, and the screen last, when everything it works with is in place.
        global.SetActive(false);
        global.AddComponent<GlobalUIManager>().views = {loading, transition};
        global.SetActive(true);
        loaderObject.SetActive(true);
        screen.SetActive(true);
    }

    // One call finishes both slots of the loader, because they hold the same entry; progress
    // therefore goes to 1 and does not stop halfway.
    void FinishLoading() { entry->OnLoadingDone(); }

    // Picks out the marker events by the underscore in their names, such as Loading_complete, and
    // leaves other events aside. The comparison with the design ids sits in here, so every test
    // that asks for the list also checks that both services got the same markers in the same
    // order.
    std::vector<std::string> FirstStartEvents() const {
        std::vector<std::string> names;
        // Markers go to both services: a plain event each, and the same text as a design id.
        for (const std::string& name : analytics.EventNames())
            if (name.find('_') != std::string::npos) names.push_back(name);
        EXPECT_EQ(names, analytics.DesignIds());
        return names;
    }

    std::shared_ptr<TipsDataSO> tips;
    ManagerInstanceLoader* entry = nullptr;
    TransitionView* transition = nullptr;
    LoadingView* loading = nullptr;
    UIPerfectFill* bar = nullptr;
};

TEST_F(LoadingViewTest, FullProgressAtOnceStillTakesFourSecondsThenHandsOverToTheTransition) {
    StartUp();
    FinishLoading();
    RunFrames(3);
    EXPECT_FLOAT_EQ(loading->FillValue(), 1.0f);
    // Just short of four seconds the bar is nearly full but not done, although progress has been 1
    // from the start. The 0.2 seconds after it cross the limit and trigger the handover.
    Advance(3.9);
    EXPECT_LT(bar->FillValue(), 1.0f);
    EXPECT_GT(bar->FillValue(), 0.95f);
    EXPECT_TRUE(loading->IsActive());
    Advance(0.2);
    EXPECT_FALSE(loading->IsActive());
    EXPECT_TRUE(transition->IsFullyShown());  // not closed by itself
    EXPECT_EQ(FirstStartEvents(),
              (std::vector<std::string>{"Loading_complete", "Transition_start", "Transition_complete"}));
    EXPECT_TRUE(DesignAnalyticsManager::IsFTUEInitializationDone());
}

TEST_F(LoadingViewTest, FirstStartEventsAreSentOnTheFirstStartOnly) {
    // Set before the screen starts, as if an earlier start had already sent the events.
    DesignAnalyticsManager::SetFTUEInitializationDone(true);
    StartUp();
    FinishLoading();
    Advance(4.5);
    // Makes sure the handover has really taken place; without it an empty event list could just
    // mean that nothing had happened yet.
    ASSERT_FALSE(loading->IsActive());
    EXPECT_TRUE(FirstStartEvents().empty());
}

TEST_F(LoadingViewTest, BarStopsAtTheFloorWhileNothingIsReported) {
    StartUp(0.5f);
    // FinishLoading is not called, so the floor of 0.5 passed to StartUp is all the bar has to go
    // by, and even four seconds do not carry it further or close the screen.
    Advance(4);
    EXPECT_NEAR(bar->FillValue(), 0.5f, 0.01f);
    EXPECT_TRUE(loading->IsActive());
}

TEST_F(LoadingViewTest, ProgressOutsideTheRangeNeverReachesTheBar) {
    StartUp();
    // The order counts: NaN is ignored and keeps the value before it, here 0.5. -3 becomes 0 and
    // infinity becomes 1. The final 0.25 shows that progress may also go down.
    struct Case {
        float reported;
        float kept;
    } cases[] = {{0.5f, 0.5f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.5f},
                 {-3.0f, 0.0f},
                 {std::numeric_limits<float>::infinity(), 1.0f},
                 {0.25f, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported);
        loading->SetLoadingProgress(c.reported);
        EXPECT_FLOAT_EQ(loading->FillValue(), c.kept);
    }
    // No time passes inside the loop, so the bar moves only now and settles at the last kept
    // value, 0.25.
    Advance(2);
    EXPECT_NEAR(bar->FillValue(), 0.25f, 0.01f);
}

TEST_F(LoadingViewTest, ShowsATipTheVersionAndCyclingDots) {
    StartUp();
    RunFrames(1);
    const std::string tip = loading->tipsText.Get()->text();
    // Which tip is picked is not fixed, so the test only asks that it comes from the list.
    EXPECT_NE(std::find(tips->_tipsText.begin(), tips->_tipsText.end(), tip), tips->_tipsText.end());
    EXPECT_EQ(loading->versionText.Get()->text(), "1.4.0");
    std::vector<std::string> seen{loading->loadingText.Get()->text()};
    // With the text read before the loop this makes five samples a second apart: one dot is added
    // each second, and after three dots the text starts over.
    for (int second = 0; second < 4; ++second) {
        Advance(1.0);
        seen.push_back(loading->loadingText.Get()->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading"}));
}

}  // namespace
}  // namespace game::testing
