/*
 * Checks the long press that opens edit mode and the ways it can be broken off, restarted or left.
 * A press on the touch surface starts a wait counted in frames while a ring fills; when the wait
 * ends, the edit strip opens on the view stack and the holder of edit buttons is shown. Tests send
 * pointer events straight to the controller and step frames, so the results depend on frame counts
 * and not on real time.
 */
#include "game/MainGame/LumaroMeta/Scripts/EditMode/EditButtonsController.h"

#include <gtest/gtest.h>

#include "engine/input/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/LumaroMeta/Scripts/EditMode/EditButtonsControllerView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/StackHandler.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

/// The touch surface on a stand-in home, the edit strip in the registry and
/// an environment's holder of edit buttons.
class EditButtonsControllerTest : public EngineWorldTest {
protected:
    EditButtonsControllerTest() {
        stack = &Spawn<StackHandler>("Stack");
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>().SetSizeDelta({540.0f, 960.0f});
        engine::GameObject& home = engine::GameObject::Create("Home", &canvas);
        home.AddComponent<engine::RectTransform>().SetStretch();
        controller = &EditButtonsController::Template(home);
        strip = &EditButtonsControllerView::Template(canvas);
        GameplayUIManager& views = Spawn<GameplayUIManager>("Views");
        views.views = {strip};
        views.MapViews();
        engine::GameObject& holderObject = engine::GameObject::Create("Holder");
        // The holder starts hidden, so finding it active later proves that opening edit mode
        // showed it.
        holderObject.SetActive(false);
        holder = &holderObject.AddComponent<TaskButtonHolder>();
        controller->_taskButtonHolder = holder;
    }
    void Press() {
        engine::PointerEventData press;
        press.position = {270.0f, 480.0f};
        controller->OnPointerDown(press);
    }
    void Release() {
        engine::PointerEventData release;
        controller->OnPointerUp(release);
    }
    CircularLoadingBar& Ring() { return *controller->_circularLoadingBar.Get(); }

    StackHandler* stack = nullptr;
    EditButtonsController* controller = nullptr;
    EditButtonsControllerView* strip = nullptr;
    TaskButtonHolder* holder = nullptr;
};

TEST_F(EditButtonsControllerTest, TheRingFillsWhileHeldAndEditModeOpens81FramesAfterThePress) {
    Press();
    EXPECT_TRUE(Ring().gameObject().activeSelf());
    RunFrames(39);
    // The press itself counts as the first step, so 39 frames later the fill is 40 of 80, one
    // half.
    EXPECT_FLOAT_EQ(Ring().Fill(), 40.0f / 80.0f);
    RunFrames(41);  // 80 frames after the press
    EXPECT_FALSE(controller->IsInEditMode());
    RunFrames(1);
    EXPECT_TRUE(controller->IsInEditMode());
    EXPECT_TRUE(holder->gameObject().activeSelf());
    EXPECT_FALSE(Ring().gameObject().activeSelf());
    EXPECT_FALSE(controller->_inputWaitRoutine.has_value());
    // The strip is the one entry on the stack. The count must still be one after the extra release
    // and press below, or edit mode would have opened twice.
    EXPECT_EQ(stack->StackCount(), 1);

    Release();  // after the opening: nothing changes
    Press();    // in edit mode: ignored
    RunFrames(100);
    EXPECT_EQ(stack->StackCount(), 1);
    EXPECT_FALSE(Ring().gameObject().activeSelf());
}

TEST_F(EditButtonsControllerTest, AnEarlyReleaseHidesTheRingAndANewPressCountsFromZero) {
    Press();
    // Two frames short of the 81 needed; the 10 frames after the release would carry a wait that
    // was still running past its end.
    RunFrames(79);
    Release();
    EXPECT_FALSE(Ring().gameObject().activeSelf());
    RunFrames(10);
    EXPECT_FALSE(controller->IsInEditMode());

    Press();
    RunFrames(50);
    // A second press restarts the wait. After 80 more frames, 130 have passed since the first
    // press of this pair and edit mode is still closed; it opens on frame 81 of the second press.
    Press();  // again, without a release between
    RunFrames(80);
    EXPECT_FALSE(controller->IsInEditMode());
    RunFrames(1);
    EXPECT_TRUE(controller->IsInEditMode());
}

TEST_F(EditButtonsControllerTest,
       OnlyTheCancelButtonLeavesEditModeAndAnEnvironmentWithoutHolderStillOpensIt) {
    // With the holder reference empty, SetEditButtonView still has to open the strip.
    controller->_taskButtonHolder.Reset();
    controller->SetEditButtonView();
    EXPECT_TRUE(strip->IsActive());

    // The strip stays open on the back button, so players leave through its cancel button.
    stack->OnBackButtonClick();
    EXPECT_TRUE(strip->IsActive());

    // The holder is put back and shown by hand, so that the cancel has something to hide.
    controller->_taskButtonHolder = holder;
    holder->ShowHolder();
    strip->_cancelButton.Get()->OnCancelButtonClick();
    EXPECT_FALSE(strip->IsActive());
    EXPECT_FALSE(holder->gameObject().activeSelf());
    EXPECT_EQ(stack->StackCount(), 0);
}

}  // namespace
}  // namespace game
