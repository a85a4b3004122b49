/*
 * Checks the update prompt on its own and as a gate in the start-up sequence. ManagerLoader wakes
 * its entries in order; the stub, as the first entry, shows the prompt and passes a continuation
 * that reports its loading done, and that report lets the next manager wake. An optional update
 * runs the continuation through the later button or the back key. A forced one refuses both, so
 * the start-up stays where it is.
 */
#include "game/MainGame/UI/SystemPopups/ApplicationUpdateView.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/MainGame/Constants/Constants.h"
#include "game/MainGame/Managers/ManagerInstanceLoader.h"
#include "game/MainGame/Managers/ManagerLoader.h"
#include "tests/game/MainGame/UIManagement/ViewTestSupport.h"

namespace game::testing {
namespace {

/// Stands in for the build check: a Manual start-up entry that puts the
/// update prompt up when it wakes and reports done as its continuation.
class UpdateCheckStub final : public engine::Behaviour {
public:
    engine::Weak<ApplicationUpdateView> view;
    bool canUpdateLater = false;

protected:
    void Awake() override {
        engine::Weak<ManagerInstanceLoader> loader = GetComponent<ManagerInstanceLoader>();
        // The start is reported before the prompt is shown, so the continuation cannot report done
        // ahead of it.
        loader.Get()->OnLoadingStart();
        // The continuation may run long after Awake, so it holds a weak reference and does nothing
        // if the entry is gone by then.
        view.Get()->SetView(canUpdateLater, [loader] {
            if (ManagerInstanceLoader* entry = loader.Get()) entry->OnLoadingDone();
        });
    }
};

class ApplicationUpdateViewTest : public ViewFrameworkTest {
protected:
    ApplicationUpdateViewTest() {
        update = &View<ApplicationUpdateView>("ApplicationUpdateView");
        later = &engine::GameObject::Create("Later", &update->gameObject());
        update->updateLater = later;
        update->_updateLaterButton = &later->AddComponent<engine::Button>();
        update->_updateNowButton =
            &engine::GameObject::Create("Now", &update->gameObject()).AddComponent<engine::Button>();
        engine::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    }
    // The opener captures this fixture and is held by the application, not by the fixture, so it
    // has to be cleared before the fixture goes away.
    ~ApplicationUpdateViewTest() override { engine::Application::SetUrlOpener({}); }

    /// A start-up of two entries: the update check, then one more manager.
    void StartUp(bool canUpdateLater) {
        engine::GameObject& check = engine::GameObject::Create("UpdateCheck");
        // Kept inactive while it is put together: Awake would otherwise run as soon as the stub is
        // added, before its view and flag are set.
        check.SetActive(false);
        check.AddComponent<ManagerInstanceLoader>().loadingType = LoadingType::Manual;
        UpdateCheckStub& stub = check.AddComponent<UpdateCheckStub>();
        stub.view = update;
        stub.canUpdateLater = canUpdateLater;
        // Also inactive, so that its activeSelf later tells whether the loader has reached it.
        engine::GameObject& next = engine::GameObject::Create("NextManager");
        next.SetActive(false);
        nextEntry = &next.AddComponent<ManagerInstanceLoader>();
        engine::GameObject& loaderObject = engine::GameObject::Create("ManagerLoader");
        loaderObject.SetActive(false);
        // List order is start-up order: the update check comes first and holds back the manager
        // behind it.
        loaderObject.AddComponent<ManagerLoader>().managers = {check.GetComponent<ManagerInstanceLoader>(),
                                                               nextEntry};
        // Waking the loader last means it finds the full list of managers.
        loaderObject.SetActive(true);
        RunFrames(2);
    }

    ApplicationUpdateView* update = nullptr;
    engine::GameObject* later = nullptr;
    ManagerInstanceLoader* nextEntry = nullptr;
    std::vector<std::string> opened;
};

TEST_F(ApplicationUpdateViewTest, OptionalUpdateContinuesTheStartUpOnLater) {
    StartUp(true);
    ASSERT_TRUE(update->IsActive());
    EXPECT_TRUE(later->activeSelf());
    // Opens the store without running the continuation, so the start-up keeps waiting while the
    // player is away.
    update->_updateNowButton.Get()->Press();
    EXPECT_EQ(opened, std::vector<std::string>{Constants::STORE_URL()});
    EXPECT_TRUE(update->IsActive());  // update now leaves the prompt open
    EXPECT_FALSE(nextEntry->gameObject().activeSelf());

    update->_updateLaterButton.Get()->Press();
    RunFrames(2);
    EXPECT_FALSE(update->IsActive());
    EXPECT_TRUE(nextEntry->gameObject().activeSelf());  // the start-up went on
}

TEST_F(ApplicationUpdateViewTest, BackKeyContinuesAnOptionalUpdateAndCannotLeaveAForcedOne) {
    for (bool canUpdateLater : {true, false}) {
        SCOPED_TRACE(canUpdateLater);
        int continued = 0;
        // No loader takes part here; the continuation merely counts how often it is run.
        update->SetView(canUpdateLater, [&] { ++continued; });
        ASSERT_TRUE(update->IsActive());
        EXPECT_EQ(later->activeSelf(), canUpdateLater);
        PressBack();
        // For an optional update the first press closes the prompt and continues, and the second
        // must not continue again. For a forced one both presses are swallowed.
        PressBack();
        EXPECT_EQ(update->IsActive(), !canUpdateLater);
        EXPECT_EQ(continued, canUpdateLater ? 1 : 0);
        // Fails only if the quit popup opens during a forced update; after an optional one the
        // second press may bring it up, and it is then hidden before the next pass.
        EXPECT_FALSE(quit->IsActive() && !canUpdateLater);
        if (quit->IsActive()) quit->HideView();
    }
}

TEST_F(ApplicationUpdateViewTest, ForcedUpdateHoldsTheStartUp) {
    StartUp(false);
    ASSERT_TRUE(update->IsActive());
    EXPECT_FALSE(later->activeSelf());
    update->OnUpdateLaterClick();  // unreachable in play; still refused
    PressBack();
    // Five seconds without input show that a forced prompt does not give way by itself.
    Advance(5);
    EXPECT_TRUE(update->IsActive());
    EXPECT_FALSE(nextEntry->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::testing
