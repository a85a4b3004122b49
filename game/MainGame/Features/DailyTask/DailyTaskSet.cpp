/*
 * Forwards what each task reports to the set's own events, pays a finished task and answers
 * questions about the set's state. A bus action reaches a Task, whose callbacks run OnTaskComplete
 * and then OnTaskRewardClaim; the first puts the reward in the wallet at once and leaves the
 * visible flight to PlayRewardEffect a second later. The state queries read the shared records
 * afresh instead of keeping counters, so they agree with them even in the middle of those
 * callbacks.
 */
#include "game/MainGame/Features/DailyTask/DailyTaskSet.h"

#include <string>

#include "game/MainGame/Analytics/FeaturesAnalytics.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Features/DailyTask/DailyTaskCompleteFeedback.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/Managers/Helpers/CoroutineRunner.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"
#include "game/MainGame/UI/UIRewardUpdater.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {
namespace {

constexpr float kEffectDelaySeconds = 1.0f;       // from a task's completion to its reward's flight
constexpr float kGiftRefreshDelaySeconds = 2.8f;  // from the flight's start to the gift box's refresh

}  // namespace

DailyTaskSet::DailyTaskSet(std::shared_ptr<SetPlayerData> data) : setPlayerData(std::move(data)) {
    if (!setPlayerData) return;
    for (const std::shared_ptr<TaskPlayerData>& record : setPlayerData->tasks) {
        // A null record is skipped, so positions in tasks can differ from those in the saved list:
        // {A, null, B} gives two tasks, with B at index 1. It also means that a task built here
        // has a record, which the queries below read without a test.
        if (!record) continue;
        auto task = std::make_unique<Task>(record);
        // The tasks die with the set, so their callbacks may hold it plainly.
        task->onComplete = [this](const TaskPlayerData& done) { OnTaskComplete(done); };
        task->onDataChanged = [this] { onDataChanged.Invoke(); };
        task->onRewardClaim = [this] { OnTaskRewardClaim(); };
        task->onTaskStateChanged = [this] { onTaskStateChanged.Invoke(); };
        task->updateProgress = [this](TaskID id, int current, int total) {
            updateTaskProgress.Invoke(id, current, total);
        };
        tasks.push_back(std::move(task));
    }
}

void DailyTaskSet::ResetData() {
    for (const std::unique_ptr<Task>& task : tasks)
        task->ResetData();
}

// Unclaimed counts as complete too: tasks that are Running, Unclaimed and Claimed give 2.
int DailyTaskSet::GetCompletedTaskCount() const {
    int count = 0;
    for (const std::unique_ptr<Task>& task : tasks)
        if (task->IsComplete()) ++count;
    return count;
}

bool DailyTaskSet::AreAllTaskComplete() const {
    for (const std::unique_ptr<Task>& task : tasks)
        if (!task->IsComplete()) return false;
    return true;
}

bool DailyTaskSet::AreAllTaskClaimed() const {
    for (const std::unique_ptr<Task>& task : tasks)
        if (!task->IsClaimed()) return false;
    return true;
}

int DailyTaskSet::GetUnClaimedRewardCount() const {
    int count = 0;
    for (const std::unique_ptr<Task>& task : tasks)
        if (task->taskPlayerData->taskState == TaskState::Unclaimed) ++count;
    return count;
}

// An unclaimed task is also a complete one, so both kinds of reward can be listed together: one
// claimed task, one unclaimed task and two unpaid grand rewards give three entries, while
// GetUnClaimedRewardCount returns 1.
std::vector<RewardPlayerData> DailyTaskSet::GetUnclaimedRewards() const {
    std::vector<RewardPlayerData> rewards;
    for (const std::unique_ptr<Task>& task : tasks)
        if (task->taskPlayerData->taskState == TaskState::Unclaimed)
            rewards.push_back(task->taskPlayerData->rewardPlayerData);
    if (CanClaimGrandReward())
        rewards.insert(rewards.end(), setPlayerData->grandRewards.begin(), setPlayerData->grandRewards.end());
    return rewards;
}

// Tests neither completion nor an earlier claim, so the caller has to read CanClaimGrandReward
// first; after this call it is false.
void DailyTaskSet::Claim() {
    if (!setPlayerData) return;
    setPlayerData->isClaimed = true;
    onDataChanged.Invoke();
}

void DailyTaskSet::OnTaskComplete(const TaskPlayerData& task) {
    std::string prefix, postfix;
    if (TaskEngine* bus = TaskEngine::Instance()) {
        prefix = bus->GetTaskPreFix(task.taskID);
        postfix = bus->GetTaskPostFix(task.taskID);
    }
    // For a target of 20 between the halves "Merge" and "items" the label is "Merge 20 items".
    FeaturesAnalytics::Daily_Task_Complete(prefix + " " + std::to_string(task.taskTotalProgress) + " " +
                                           postfix);
    onTaskComplete.Invoke(task);
    // The wallet takes the reward now, in the frame the task is saved claimed; the
    // flight only shows it a moment later.
    const RewardData reward(task.rewardPlayerData);
    if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(reward, false);
    // The reward is captured by value and the effect is static, so the delayed call needs neither
    // the record nor this set, which a rebuild may have destroyed within that second.
    CoroutineRunner::DelayedInvoke(kEffectDelaySeconds, [reward] { PlayRewardEffect(reward); });
    // Task::Claim has set the state before calling here, so the task that just finished is counted
    // among the complete ones.
    if (AreAllTaskComplete()) {
        FeaturesAnalytics::Daily_Task_Complete_All();
        onSetComplete.Invoke();
    }
}

// Runs after OnTaskComplete has returned, so this event follows the payment step of the last task.
void DailyTaskSet::OnTaskRewardClaim() {
    if (AreAllTaskClaimed()) onAllTaskRewardClaimed.Invoke();
}

void DailyTaskSet::PlayRewardEffect(const RewardData& reward) {
    CoreUIManager* board = CoreUIManager::Instance();
    // Off the board there is no starting point, so no flight is played; the counters at the end
    // are still told.
    DailyTaskCompleteFeedback* feedback = board != nullptr && GameManager::IsCoreGameplayActive()
                                              ? board->dailyTaskCompleteFeedback.Get()
                                              : nullptr;
    engine::GameObject* from = feedback != nullptr ? feedback->getRewardTransform() : nullptr;
    FxItemFactory* flights = FxItemFactory::Instance();
    if (from != nullptr && flights != nullptr) {
        flights->PlayRewardCollectionEffect(reward, from->transform().position(), {});
        // Due 3.8 seconds after the completion, 1.0 before the flight and 2.8 from its start. The
        // layout is looked up only then, since the board may have gone meanwhile.
        CoroutineRunner::DelayedInvoke(kGiftRefreshDelaySeconds, [] {
            GameplayLayoutHandler* layout = GameplayLayoutHandler::Instance();
            if (CharacterGiftView* gifts = layout != nullptr ? layout->characterGiftView.Get() : nullptr)
                gifts->SetView();
        });
    }
    // Sends the wallet's present total, not the reward's amount: with 100 held, 50 paid here and
    // 20 more earned during the delay, the counters are told 170.
    DataManager* wallet = DataManager::Instance();
    if (UIRewardUpdater* counters = UIRewardUpdater::Instance(); counters != nullptr && wallet != nullptr)
        counters->RaiseOnRewardChangeAction(reward.Id(), wallet->GetRewardValue(reward.Id()));
}

}  // namespace game
