/*
 * Checks the helpers that connect tutorials to the story's and the shop's popups. Finders look up
 * a button and its card and hand them on through events, along with an action that stands for the
 * tap; waits call back when a task or dialogue is over and fire a later event of their own. The
 * helpers are given no popup by the tests, so the views must be in the gameplay registry before a
 * helper is used. Each test also covers what is handed on when there is no card or pack.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueView.h"
#include "game/MainGame/LumaroMeta/Scripts/TaskView.h"
#include "game/MainGame/Shop/DailyDealPanel.h"
#include "game/MainGame/Shop/FreePurchaseDataSO.h"
#include "game/MainGame/Shop/ShopView.h"
#include "game/MainGame/Shop/StackFreePurchaseButton.h"
#include "game/MainGame/Tutorial/Helpers/TutorialDialogueWaitTask.h"
#include "game/MainGame/Tutorial/Helpers/TutorialShopFreeButtonFinder.h"
#include "game/MainGame/Tutorial/Helpers/TutorialTaskCompleteButtonFinder.h"
#include "game/MainGame/Tutorial/Helpers/TutorialTaskWait.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UnlockFeature/UnlockFeature.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

// What a helper's events handed on, in order.
struct Seen {
    // One name per event fired, whatever it carried, so this list shows both order and repeats.
    std::vector<std::string> calls;
    std::vector<engine::GameObject*> transforms;
    std::function<void()> action;

    // The listener holds a pointer to this object, so a Seen must stay where it is for as long as
    // the event can fire.
    void Watch(TutorialEvent& event, const std::string& name) {
        event.Add([this, name](const TutorialValue& value) {
            calls.push_back(name);
            // A null transform is recorded too, which lets a test tell "handed on none" from "not
            // called".
            if (value.index() == 1) transforms.push_back(TransformOf(value));
            // Only the latest action is kept, and an empty one replaces it as well; a false
            // `action` can therefore mean that an empty action was handed on.
            if (const auto* held = std::get_if<std::function<void()>>(&value)) action = *held;
        });
    }
};

/// The story's and the shop's popups in the gameplay registry: the task popup
/// as the game builds it (no task card shown), a dialogue view and a shop.
class TutorialStoryHelpersTest : public EngineWorldTest {
protected:
    TutorialStoryHelpersTest() {
        engine::GameObject& canvas = engine::GameObject::Create("GameplayCanvas");
        tasks = &TaskView::Template(canvas);
        dialogues = &DialogueView::Template(canvas);
        shop = &engine::GameObject::Create("Shop").AddComponent<ShopView>();
        shop->unlockFeature =
            &shop->gameObject().AddComponent<UnlockFeature>();  // a kind open from the start
        GameplayUIManager& views = engine::GameObject::Create("Views").AddComponent<GameplayUIManager>();
        // The list has to be complete before MapViews is called on it.
        views.views = {tasks, dialogues, shop};
        views.MapViews();
    }

    /// A shown task card with a go button.
    TaskViewSlot& ShowCard() {
        engine::GameObject& card = engine::GameObject::Create("Card", &tasks->gameObject());
        engine::GameObject& go = engine::GameObject::Create("Go", &card);
        go.AddComponent<engine::Button>();
        TaskViewSlot& slot = card.AddComponent<TaskViewSlot>();
        slot.taskCompleteButton = &go;
        // Both pointers are set, so the popup's own slot and the shown one are the same card,
        // whichever a helper goes through.
        tasks->taskViewSlot = &slot;
        tasks->activeSlot = &slot;
        return slot;
    }
    template <class T>
    T& Helper() {
        return engine::GameObject::Create("Helper").AddComponent<T>();
    }

    TaskView* tasks = nullptr;
    DialogueView* dialogues = nullptr;
    ShopView* shop = nullptr;
};

TEST_F(TutorialStoryHelpersTest, WithNoTaskCardTheFinderHandsOnNoneAndRunsItsExceptionOnce) {
    auto& finder = Helper<TutorialTaskCompleteButtonFinder>();
    Seen seen;
    seen.Watch(finder.onAssignTaskGoButtonTransform, "go");
    seen.Watch(finder.onAssignTaskTransform, "card");
    seen.Watch(finder.onAssignButtonClickActionAction, "action");
    seen.Watch(finder.onAssignException, "exception");
    finder.SetGoButton();
    // The second call repeats the three results but not the exception, so seven names are
    // expected, not eight.
    finder.SetGoButton();
    EXPECT_EQ(seen.calls,
              (std::vector<std::string>{"go", "card", "action", "exception", "go", "card", "action"}));
    // The popup's task card has its go button even while no card is shown.
    engine::GameObject* go = tasks->TaskButtonTransform();
    // Two entries per call: the go button, then null for the card that is not shown.
    EXPECT_EQ(seen.transforms, (std::vector<engine::GameObject*>{go, nullptr, go, nullptr}));
    EXPECT_FALSE(seen.action);
}

TEST_F(TutorialStoryHelpersTest, TheFinderLightsTheShownCardAndItsActionCompletesTheTaskTheWaitWatches) {
    TaskViewSlot& card = ShowCard();
    auto& finder = Helper<TutorialTaskCompleteButtonFinder>();
    Seen seen;
    seen.Watch(finder.onAssignTaskGoButtonTransform, "go");
    seen.Watch(finder.onAssignTaskTransform, "card");
    seen.Watch(finder.onAssignButtonClickActionAction, "action");
    seen.Watch(finder.onAssignException, "exception");
    finder.SetGoButton();
    // In the order the finder fires them: the button first, then the card around it.
    EXPECT_EQ(seen.transforms,
              (std::vector<engine::GameObject*>{card.taskCompleteButton.Get(), &card.gameObject()}));
    ASSERT_TRUE(seen.action);

    auto& wait = Helper<TutorialTaskWait>();
    int continued = 0;
    // Registered before the action runs, because the action completes the task at once and a later
    // registration would miss it.
    wait.WaitRegisterForTaskSequenceComplete([&] { ++continued; });
    EXPECT_EQ(continued, 0);  // the task has not played yet
    seen.action();            // the tutorial's tap on the go button
    EXPECT_EQ(continued, 1);
    // Stands for a second completion of the same card; the count must stay at 1.
    card.OnExecutionComplete();  // the hook was one-shot
    EXPECT_EQ(continued, 1);
}

TEST_F(TutorialStoryHelpersTest, TheTaskWaitWithNoCardGoesOnAtOnceAndRunsAfterWaitLater) {
    auto& wait = Helper<TutorialTaskWait>();
    wait.wait = 0.5f;
    std::vector<std::string> order;
    wait.afterWait.Add([&](const TutorialValue&) { order.push_back("afterWait"); });
    wait.WaitRegisterForTaskSequenceComplete([&] { order.push_back("continued"); });
    // The callback has already run when the call returns; only the event is held back.
    EXPECT_EQ(order, std::vector<std::string>{"continued"});
    // The two advances reach 0.4 and then 0.6 seconds, on either side of the 0.5 set above.
    Advance(0.4);
    EXPECT_EQ(order.size(), 1u);
    Advance(0.2);
    EXPECT_EQ(order, (std::vector<std::string>{"continued", "afterWait"}));
}

TEST_F(TutorialStoryHelpersTest, TheDialogueWaitPlaysItsTreeThenContinuesThenRunsAfterWait) {
    auto& wait = Helper<TutorialDialogueWaitTask>();
    wait.dialogueTreeId = "MeetMira";
    std::vector<std::string> order;
    wait.afterWait.Add([&](const TutorialValue&) { order.push_back("afterWait"); });
    // No frame is run after this call: with the wait left at its default, both the callback and
    // the event have fired by the time it returns.
    wait.WaitRegisterForDialogueComplete([&] { order.push_back("continued"); });
    EXPECT_EQ(dialogues->_dialogueTreeId, "MeetMira");
    EXPECT_EQ(order, (std::vector<std::string>{"continued", "afterWait"}));
}

TEST_F(TutorialStoryHelpersTest, TheShopFinderLightsTheFreePackAndItsTapTakesItWithTheShopLeftOpen) {
    // A daily deal panel whose one card offers a free deal.
    DailyDealPanel& panel = shop->gameObject().AddComponent<DailyDealPanel>();
    engine::GameObject& pack = engine::GameObject::Create("FreePack", &shop->gameObject());
    StackShopItem& card = pack.AddComponent<StackShopItem>();
    engine::GameObject& free = engine::GameObject::Create("Free", &pack);
    int pressed = 0;
    // Sits on the same object as the free purchase button, so it counts real clicks and shows that
    // the action goes through the button.
    free.AddComponent<engine::Button>().onClick.AddListener(this, [&] { ++pressed; });
    card.purchaseButtons = {&free.AddComponent<StackFreePurchaseButton>()};
    panel.stackShopItems = {&card};
    shop->dailyDealPanel = &panel;
    DealInfo deal;
    deal.dealId = "gift";
    deal.stock = 1;
    // Nothing in the deal but the type of its purchase data marks it as free.
    deal.purchaseDataSO = std::make_shared<FreePurchaseDataSO>();
    card.SetView(deal, {"gift", 1});
    shop->ShowView();
    // Gives the opened shop its first frames before the finder looks for the pack.
    RunFrames(2);
    auto& finder = Helper<TutorialShopFreeButtonFinder>();
    Seen seen;
    seen.Watch(finder.onAssignPackFreeButtonTransform, "button");
    seen.Watch(finder.onAssignPackTransform, "pack");
    seen.Watch(finder.onAssignButtonClickActionAction, "action");
    finder.SetFreeButton();
    EXPECT_EQ(seen.transforms, (std::vector<engine::GameObject*>{&free, &pack}));
    ASSERT_TRUE(seen.action);
    seen.action();
    // Time for anything the tap sets off later, so that a delayed second press or a closing shop
    // would show in the checks.
    Advance(1.0);
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(shop->IsActive());
}

TEST_F(TutorialStoryHelpersTest, WithoutAFreePackTheShopFinderHandsOnNoneAndItsTapChangesNothing) {
    shop->ShowView();
    RunFrames(2);
    auto& finder = Helper<TutorialShopFreeButtonFinder>();
    Seen seen;
    seen.Watch(finder.onAssignPackFreeButtonTransform, "button");
    seen.Watch(finder.onAssignPackTransform, "pack");
    seen.Watch(finder.onAssignButtonClickActionAction, "action");
    finder.SetFreeButton();
    EXPECT_EQ(seen.transforms, (std::vector<engine::GameObject*>{nullptr, nullptr}));
    // Unlike the task finder without a card, this finder still hands on an action that can be
    // called. A step that ends on an empty action would therefore not end by itself here.
    ASSERT_TRUE(seen.action);
    seen.action();
    Advance(1.0);
    // Checked a second after the tap, so a delayed close would be caught as well.
    EXPECT_TRUE(shop->IsActive());
}

}  // namespace
}  // namespace game
