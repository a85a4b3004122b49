/*
 * Drives tasks through the executor from payment to the completion callback and checks both the
 * results and their order. Order is visible in two places: the notes that the command writes when
 * called, and the engine log, which Steps filters by task. Each case builds its task with Add,
 * puts coins in the wallet, then calls InitializeTaskExecution before PerformTask. The back
 * stack's block count is checked too, since a finished or refused task must leave it at 0.
 */
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskExecutor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/MainGame/LumaroMeta/Scripts/ChoiceView.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/BaseCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/PlayerChoiceInput.h"
#include "game/MainGame/LumaroMeta/Scripts/NotEnoughCoinView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/QueueHandler.h"
#include "game/MainGame/UIManagement/StackHandler.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Tasks/StoryTaskWorld.h"

namespace game {
namespace {

/// A command that notes what is asked of it; its task is marked done by its save step.
class NotedCommand final : public BaseCommand {
public:
    // The notes are kept by reference and the record by pointer, so both must outlive the command.
    explicit NotedCommand(std::vector<std::string>& notes, EntitySaveData& record) : notes_(notes) {
        TargetEntitySaveData = &record;
    }
    std::vector<ChoiceItemData> choices;

    // Calling done straight away lets the sequence go on within the same call, so a plain task
    // needs no frames to finish.
    void ExecuteCommand(Callback done) override {
        notes_.push_back("execute");
        done();
    }
    void UndoCommand(Callback done) override { done(); }
    void ExecuteCommandInstant(Callback done) override {
        // The choice index is read at the moment of the call, so the note tells which look was
        // previewed: "preview 2" is the look with ChoiceIndex 2.
        notes_.push_back("preview " + std::to_string(PlayerChoiceInput::ReadChoiceTaskIndex()));
        done();
    }
    void UndoCommandInstant(Callback done) override {
        notes_.push_back("undo instant");
        done();
    }
    void ExecuteSaveFilter() override {}
    void UpdateSaveState() override {
        notes_.push_back("save step");
        // This really writes the progress, which is what IsTaskPerformedOnce is later checked
        // against.
        TargetEntitySaveData->UpdatePlayerProgress(taskIndex);
    }
    void ResetCommand() override { notes_.push_back("reset"); }
    std::string GetDesc() const override { return "noted"; }
    std::string GetFilterDesc() const override { return "noted"; }
    // An empty list makes this a plain task; with entries in it the executor opens the choice
    // popup.
    std::vector<ChoiceItemData> GetChoiceItemsData() override { return choices; }

private:
    std::vector<std::string>& notes_;
};

/// Scenario 1 with one room group of the given tasks, a back stack, a popup
/// queue and the task flow's popups.
class TaskExecutorTest : public testing::StoryTaskWorld {
protected:
    TaskExecutorTest() {
        Spawn<StackHandler>("Stack");
        Spawn<QueueHandler>("Queue");
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        notEnough = &NotEnoughCoinView::Template(canvas);
        choiceView = &ChoiceView::Template(canvas);
        GameplayUIManager& views = Spawn<GameplayUIManager>("Views");
        views.views = {notEnough, choiceView};
        views.MapViews();
        Catalog(1, {1});
    }

    // Adds a task with a noting command and initialises the handler again over the whole room. The
    // group is rebuilt each time, so a second call lists positions 0 and 1 rather than 0, 0 and 1.
    // Its visible count of 1 means that only the first undone task is on offer.
    std::shared_ptr<TaskDataSO> Add(int index, int cost) {
        std::shared_ptr<TaskDataSO> task = testing::Task(index, cost);
        auto command = std::make_shared<NotedCommand>(notes, save->GetScenarioData(1).RoomSaveData());
        command->taskIndex = index;
        task->SetCommand(command);
        room.tasks.push_back(task);
        room.groupTaskDatas = {{0, 1, {}, {}}};
        for (int i = 0; i < static_cast<int>(room.tasks.size()); ++i)
            room.groupTaskDatas[0].taskIndexes.push_back(i);
        handler->Init(1, nullptr, &room, nullptr, {});
        return task;
    }
    // The cast holds only for tasks made by Add, which gives them a NotedCommand.
    NotedCommand& Command(const TaskDataSO& task) { return static_cast<NotedCommand&>(*task.TaskCommand); }

    /// The sequence's steps as it logged them, and the command's calls, in order.
    std::vector<std::string> Steps(const engine::LogCapture& log, int task) const {
        const std::string prefix = "Task " + std::to_string(task) + ": ";
        std::vector<std::string> steps;
        for (const engine::LogEntry& entry : log.Entries())
            if (entry.text.rfind(prefix, 0) == 0) steps.push_back(entry.text.substr(prefix.size()));
        return steps;
    }

    std::shared_ptr<TaskExecutor> executor = TaskExecutor::Make();
    std::vector<std::string> notes;
    TasksDataSO room;
    NotEnoughCoinView* notEnough = nullptr;
    ChoiceView* choiceView = nullptr;
};

// The boundary case: 60 coins against a cost of 60 is enough. Saving, paying and rewarding all
// come before the coin flight and the scene steps, so progress does not hang on the presentation
// reaching its end.
TEST_F(TaskExecutorTest, ExactlyTheCostPaysTheTaskInOrderAndLeavesNoCoins) {
    std::shared_ptr<TaskDataSO> task = Add(0, 60);
    task->rewards = {{"XP Point", 5}};
    // The first trigger plays before the clips and the second after the back key is freed, as T_1
    // and T_2 in the log.
    task->dialogueTriggers = {1, 2};
    wallet->AddRewardValue("Coin", 60, false);
    engine::LogCapture log;
    int completed = 0;
    executor->InitializeTaskExecution(task, {});
    executor->PerformTask([&] { ++completed; });

    EXPECT_EQ(completed, 1);
    EXPECT_EQ(wallet->GetRewardValue("Coin"), 0);
    EXPECT_EQ(wallet->GetRewardValue("XP Point"), 5);
    EXPECT_TRUE(handler->IsTaskPerformedOnce(0));
    EXPECT_EQ(notes, (std::vector<std::string>{"save step", "execute"}));
    EXPECT_EQ(Steps(log, 0), (std::vector<std::string>{"save step", "coins", "rewards", "coin flight",
                                                       "environment", "dialogue T_1", "pre-task clip",
                                                       "camera", "command", "recentre", "post-task clip",
                                                       "back key unblocked", "dialogue T_2", "completed"}));
    EXPECT_EQ(StackHandler::Instance()->BackBlockCount(), 0);
}

TEST_F(TaskExecutorTest, TooFewCoinsShowTheNotEnoughPopupAtOnceAndSpendAndSaveNothing) {
    std::shared_ptr<TaskDataSO> task = Add(0, 60);
    // One coin short of the cost.
    wallet->AddRewardValue("Coin", 59, false);
    // The stored text is compared as well as the live progress, so a refusal that still wrote the
    // save would show up.
    const std::string stored = engine::Prefs::GetString("CharacterSaveKey");
    int completed = 0;
    executor->InitializeTaskExecution(task, {});
    executor->PerformTask([&] { ++completed; });

    EXPECT_TRUE(notEnough->IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(wallet->GetRewardValue("Coin"), 59);
    EXPECT_FALSE(handler->IsTaskPerformedOnce(0));
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(engine::Prefs::GetString("CharacterSaveKey"), stored);
    EXPECT_EQ(StackHandler::Instance()->BackBlockCount(), 0);

    // The caller is answered only after the popup has closed, which the frames below give it time
    // to do.
    notEnough->OnCloseButtonClick();
    RunFrames(30);
    EXPECT_EQ(completed, 1);
}

TEST_F(TaskExecutorTest, AChoiceTaskIsPaidAndCountedDoneAsItsPopupOpensAndEndsWhenApplied) {
    std::shared_ptr<TaskDataSO> task = Add(0, 60);
    ChoiceItemData first, second;
    first.ChoiceIndex = 1;
    second.ChoiceIndex = 2;
    // The second look is the one in place, so the popup must open on index 2 rather than on the
    // first entry.
    second.IsPresentlySet = true;
    Command(*task).choices = {first, second};
    wallet->AddRewardValue("Coin", 100, false);
    int completed = 0;
    executor->InitializeTaskExecution(task, {});
    executor->PerformTask([&] { ++completed; });

    // The popup opened on the look in place, previewed and saved it, then the task was paid.
    EXPECT_TRUE(choiceView->IsActive());
    EXPECT_EQ(wallet->GetRewardValue("Coin"), 40);
    EXPECT_TRUE(handler->IsTaskPerformedOnce(0));
    // The first save step comes from the popup opening and the second from paying, so the command
    // has to bear being saved twice.
    EXPECT_EQ(notes, (std::vector<std::string>{"preview 2", "save step", "save step"}));
    EXPECT_EQ(completed, 0);
    // The back key stays blocked for as long as the choice is open.
    EXPECT_EQ(StackHandler::Instance()->BackBlockCount(), 1);
    choiceView->OnBackClick();  // a first visit cannot be cancelled
    EXPECT_TRUE(choiceView->IsActive());

    notes.clear();
    // Button 0 carries ChoiceIndex 1, hence "preview 1" below. Applying takes that preview back
    // and resets before the real execute, and only then saves the chosen look.
    choiceView->choiceButtonHandler.Get()->choiceButtons[0].Get()->OnButtonClick();
    choiceView->OnApply();
    RunFrames(30);
    EXPECT_EQ(notes, (std::vector<std::string>{"preview 1", "undo instant", "reset", "execute", "save step",
                                               "reset"}));
    EXPECT_EQ(completed, 1);
    // -1 is what reads back once no choice is pending.
    EXPECT_EQ(PlayerChoiceInput::ReadChoiceTaskIndex(), -1);
    EXPECT_EQ(StackHandler::Instance()->BackBlockCount(), 0);
}

// The fixture's catalog lists one scenario, so there is no next one to pay for. The caller is
// still answered, without any frames run, and 100 coins cover the cost of 50, so the refusal is
// not about money.
TEST_F(TaskExecutorTest, TheNextScenarioTaskOfTheLastScenarioIsNeitherPaidNorPlayed) {
    std::shared_ptr<TaskDataSO> task = Add(0, 50);
    task->operationGroupData.taskOperationsData[0].operationType = OPERATION_TYPE::NEXT_SCENARIO;
    wallet->AddRewardValue("Coin", 100, false);
    int completed = 0;
    executor->InitializeTaskExecution(task, {});
    executor->PerformTask([&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(wallet->GetRewardValue("Coin"), 100);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(StackHandler::Instance()->BackBlockCount(), 0);
}

// A card opened while the last task closes still offers that task: neither a second task nor
// the same one again is paid or played, and each caller is answered at once.
TEST_F(TaskExecutorTest, WhileATaskIsUnderWayAndOnceItIsDoneNoTaskIsPaidAgain) {
    std::shared_ptr<TaskDataSO> choice = Add(0, 60);
    ChoiceItemData look;
    look.ChoiceIndex = 1;
    Command(*choice).choices = {look};
    std::shared_ptr<TaskDataSO> plain = Add(1, 10);
    // Paying the choice leaves 100 - 60 = 40 coins. That covers the plain task's 10, so its
    // refusal below can only come from the task already under way.
    wallet->AddRewardValue("Coin", 100, false);
    executor->InitializeTaskExecution(choice, {});
    executor->PerformTask([] {});
    ASSERT_TRUE(choiceView->IsActive());  // under way until the look is applied
    EXPECT_TRUE(TaskExecutor::IsAnyTaskUnderWay());
    notes.clear();

    // A separate executor shows that the guard is shared between executors and not kept in one of
    // them.
    std::shared_ptr<TaskExecutor> other = TaskExecutor::Make();
    int answered = 0;
    for (const std::shared_ptr<TaskDataSO>& task : {plain, choice}) {
        other->InitializeTaskExecution(task, {});
        other->PerformTask([&] { ++answered; });
    }
    // Both answers arrived inside PerformTask, as no frames have run since.
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(wallet->GetRewardValue("Coin"), 40);
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(handler->IsTaskPerformedOnce(1));

    choiceView->OnApply();
    RunFrames(30);
    EXPECT_FALSE(TaskExecutor::IsAnyTaskUnderWay());
    notes.clear();
    other->InitializeTaskExecution(choice, {});
    // Now the task is refused because it is done. The 40 coins left would not cover its 60 either,
    // but a not-enough popup would hold the answer back until closed, so the done check has to
    // come before the coin check.
    other->PerformTask([&] { ++answered; });
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(wallet->GetRewardValue("Coin"), 40);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(StackHandler::Instance()->BackBlockCount(), 0);
}

}  // namespace
}  // namespace game
