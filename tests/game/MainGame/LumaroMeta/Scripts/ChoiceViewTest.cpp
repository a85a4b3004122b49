/*
 * Opens the choice popup on tasks with differently priced looks and checks when its note counter
 * is visible and which amount it shows. The fixture registers the view and spawns the handlers
 * around it, LooksCommand supplies the choices, and the wallet of the story world feeds the
 * counter. One view is reopened for several tasks in a row, so state left over from an earlier
 * task would show up in a later case.
 */
#include "game/MainGame/LumaroMeta/Scripts/ChoiceView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/BaseCommand.h"
#include "game/MainGame/UI/UIRewardUpdater.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/QueueHandler.h"
#include "game/MainGame/UIManagement/StackHandler.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Tasks/StoryTaskWorld.h"

namespace game {
namespace {

/// Looks that only preview, all open but the ones priced as asked.
class LooksCommand final : public BaseCommand {
public:
    explicit LooksCommand(std::vector<PurchaseType> prices) {
        for (std::size_t i = 0; i < prices.size(); ++i) {
            ChoiceItemData choice;
            choice.ChoiceIndex = static_cast<int>(i);
            choice.PurchaseType = prices[i];
            choice.IsUnlocked = prices[i] == PurchaseType::None;
            choices_.push_back(choice);
        }
    }
    // The four play and undo methods answer inside the call and need a non-empty callback, since
    // done is called without a check.
    void ExecuteCommand(Callback done) override { done(); }
    void UndoCommand(Callback done) override { done(); }
    void ExecuteCommandInstant(Callback done) override { done(); }
    void UndoCommandInstant(Callback done) override { done(); }
    void ExecuteSaveFilter() override {}
    void UpdateSaveState() override {}
    void ResetCommand() override {}
    std::string GetDesc() const override { return "looks"; }
    std::string GetFilterDesc() const override { return "looks"; }
    std::vector<ChoiceItemData> GetChoiceItemsData() override { return choices_; }

private:
    std::vector<ChoiceItemData> choices_;
};

class ChoiceViewTest : public testing::StoryTaskWorld {
protected:
    ChoiceViewTest() {
        Spawn<StackHandler>("Stack");
        Spawn<QueueHandler>("Queue");
        Spawn<UIRewardUpdater>("Counters");
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>().SetSizeDelta({540.0f, 960.0f});
        view = &ChoiceView::Template(canvas);
        GameplayUIManager& views = Spawn<GameplayUIManager>("Views");
        views.views = {view};
        views.MapViews();
    }
    std::shared_ptr<TaskDataSO> Looks(std::vector<PurchaseType> prices) {
        std::shared_ptr<TaskDataSO> task = testing::Task(1, 80);
        task->SetCommand(std::make_shared<LooksCommand>(std::move(prices)));
        return task;
    }
    // Asks for activeInHierarchy, so a counter under an inactive parent counts as hidden too.
    bool CounterShown() const { return view->noteBar.Get()->gameObject().activeInHierarchy(); }
    std::string Counter() const { return view->noteBar.Get()->_amountText.Get()->text(); }

    ChoiceView* view = nullptr;
};

TEST_F(ChoiceViewTest, TheNotesCounterShowsOnlyForATaskWithLooksPaidWithNotes) {
    const struct {
        std::vector<PurchaseType> prices;
        bool shown;
    } cases[] = {
        {{PurchaseType::None, PurchaseType::Currency}, true},
        {{PurchaseType::None, PurchaseType::Free}, false},
        {{PurchaseType::Currency, PurchaseType::Free}, true},  // back on after a task without
    };
    wallet->AddRewardValue("Note", 9, false);
    for (const auto& each : cases) {
        view->ShowView(Looks(each.prices), true, {}, {});
        RunFrames(2);
        ASSERT_TRUE(view->IsActive());
        EXPECT_EQ(CounterShown(), each.shown);
        // The amount has to be right in the second case as well, where the counter itself is
        // hidden.
        EXPECT_EQ(Counter(), "9");
        view->OnCancel();
        // Gives the view time to close before the next case opens it again.
        RunFrames(30);
    }
}

TEST_F(ChoiceViewTest, TheNotesCounterFollowsTheWalletWhileOpenAndStopsOnceHidden) {
    wallet->AddRewardValue("Note", 9, false);
    view->ShowView(Looks({PurchaseType::None, PurchaseType::Currency}), true, {}, {});
    RunFrames(2);
    // 9 notes less 3 leaves 6, and the open view must pick the change up by itself, without a
    // second ShowView.
    wallet->SubtractRewardValue("Note", 3, true);
    EXPECT_EQ(Counter(), "6");  // no counting animation in this world: at once
    view->OnCancel();
    RunFrames(30);
    // The wallet goes from 6 to 10, but the closed view no longer follows it, so the text keeps
    // the 6 it had when it was hidden.
    wallet->AddRewardValue("Note", 4, true);
    EXPECT_EQ(Counter(), "6");
}

}  // namespace
}  // namespace game
