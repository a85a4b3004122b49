/*
 * Checks which of the popup's cards shows for a given first offer, and what the card and the bar
 * read. The task reaches the view through the handler: Offer writes it into the room data, marks
 * task 0 done, runs the handler's Init and only then lets the view read the offer. Catalog has to
 * come before Offer, because the listed scenarios decide whether a next-scenario task can be paid.
 */
#include "game/MainGame/LumaroMeta/Scripts/TaskView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Tasks/StoryTaskWorld.h"

namespace game {
namespace {

/// The task popup as the game builds it over a one-group scenario whose
/// first offered task each case sets.
class TaskViewTest : public testing::StoryTaskWorld {
protected:
    TaskViewTest() {
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        view = &TaskView::Template(canvas);
        GameplayUIManager& views = Spawn<GameplayUIManager>("Views");
        views.views = {view};
        views.MapViews();
    }
    void Offer(std::shared_ptr<TaskDataSO> task) {
        room.tasks = {testing::Task(0, 10), std::move(task)};
        // The first group offers one task at a time, and with task 0 done that is the given one.
        // The empty second group matters because the last group is not counted as a segment.
        room.groupTaskDatas = {{0, 1, {0, 1}, {}}, {1, 1, {}, {}}};
        save->GetScenarioData(1).RoomSaveData().UpdatePlayerProgress(0);
        handler->Init(1, nullptr, &room, nullptr, {});
        view->ShowView();
        view->SetView();
    }
    bool Shows(const engine::Weak<TaskViewSlot>& slot) const {
        // The null test comes first, so a card that was never set counts as not shown.
        return slot.Get() != nullptr && slot.Get()->gameObject().activeSelf();
    }

    TaskView* view = nullptr;
    TasksDataSO room;
};

TEST_F(TaskViewTest, TheFirstOfferedTaskPicksItsCardAndTheBarCountsTheDoneTasks) {
    Catalog(2, {1, 2});
    struct Case {
        OPERATION_TYPE kind;
        // A pointer to member lets the table name a card without a view; it is resolved below with
        // view->*.
        const engine::Weak<TaskViewSlot> TaskView::*card;
        bool bar;
    };
    for (const Case& step : {Case{OPERATION_TYPE::UPDATE, &TaskView::taskViewSlot, true},
                             Case{OPERATION_TYPE::REVEAL, &TaskView::revealSlot, true},
                             Case{OPERATION_TYPE::NEXT_SCENARIO, &TaskView::nextLumaroSlot, false}}) {
        SCOPED_TRACE(static_cast<int>(step.kind));
        std::shared_ptr<TaskDataSO> task = testing::Task(1, 80, ENVIRONMENT_TYPE::ROOM, step.kind);
        task->taskTitle = "Paint the walls";
        // Three rewards face four reward rows, so row 2 reads "x1" and row 3 has to be hidden.
        task->rewards = {{"XP Point", 8}, {"Coin", 10}, {"Gem", 1}};
        Offer(task);
        const engine::Weak<TaskViewSlot>& card = view->*step.card;
        EXPECT_TRUE(Shows(card));
        EXPECT_EQ(view->GetTaskSlot(), card.Get());
        for (const engine::Weak<TaskViewSlot>& other :
             {view->taskViewSlot, view->revealSlot, view->nextLumaroSlot, view->comingSoonSlot})
            if (other != card) {
                EXPECT_FALSE(Shows(other));
            }
        // The next-scenario card hides the bar, yet the bar's text is still brought up to "1 / 2".
        EXPECT_EQ(view->taskSegmentBar.Get()->gameObject().activeSelf(), step.bar);
        EXPECT_EQ(view->taskSegmentBar.Get()->progressText.Get()->text(), "1 / 2");
        TaskViewSlot& slot = *card.Get();
        EXPECT_EQ(slot.taskTitle.Get()->text(), "Paint the walls");
        EXPECT_EQ(slot.taskCost.Get()->text(), "80");
        ASSERT_EQ(slot.taskSlotRewards.size(), 4u);
        EXPECT_EQ(slot.taskSlotRewards[2].rewardText.Get()->text(), "x1");
        EXPECT_TRUE(slot.taskSlotRewards[2].root.Get()->activeSelf());
        EXPECT_FALSE(slot.taskSlotRewards[3].root.Get()->activeSelf());
        // The cases share one save, so the record is replaced to start the next one without
        // progress.
        save->GetScenarioData(1) = ScenarioSaveData();
    }
}

TEST_F(TaskViewTest, NothingToPayShowsTheComingSoonCardWithNoTaskToWaitOn) {
    // The next episode of the last one in the catalog is not offered.
    Catalog(1, {1});
    Offer(testing::Task(1, 50, ENVIRONMENT_TYPE::ROOM, OPERATION_TYPE::NEXT_SCENARIO));
    EXPECT_TRUE(Shows(view->comingSoonSlot));
    EXPECT_FALSE(Shows(view->nextLumaroSlot));
    EXPECT_EQ(view->GetTaskSlot(), nullptr);

    // Every task done.
    save->GetScenarioData(1).RoomSaveData().UpdatePlayerProgress(1);
    // The handler is initialised again so that its offer is rebuilt from the progress just
    // written.
    handler->Init(1, nullptr, &room, nullptr, {});
    view->SetView();
    EXPECT_TRUE(Shows(view->comingSoonSlot));
}

}  // namespace
}  // namespace game
