/*
 * Shows one task of the set as a row that switches between a running, an unclaimed and a claimed
 * look. Template builds the row with its three looks; Init then binds it to a set and an index and
 * subscribes it to progress and state changes. Later reads go through CurrentTask, so a row whose
 * set has been destroyed shows no look and ignores a press. The claim button leads to OnClaim,
 * which starts the effect, claims the task and has the popup scroll.
 */
#include "game/MainGame/Features/DailyTask/TaskView.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Features/DailyTask/DailyTaskPopup.h"
#include "game/MainGame/Features/DailyTask/DailyTaskSet.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game::dailytask {

// Null when the set has gone or the index is out of range: with three tasks, 0 to 2 are valid. The
// pointer is borrowed, since the lock taken here ends on return; use it at once and do not store
// it past the set's life.
Task* TaskView::CurrentTask() const {
    std::shared_ptr<DailyTaskSet> set = _set.lock();
    if (set == nullptr || _index < 0 || _index >= set->GetTotalTaskCount()) return nullptr;
    return set->tasks[static_cast<std::size_t>(_index)].get();
}

void TaskView::Init(std::shared_ptr<DailyTaskSet> set, int index) {
    _set = set;
    _index = index;
    engine::Weak<TaskView> weak(this);
    if (set != nullptr) {
        // The set can outlive the row, so both callbacks hold the row weakly and do nothing once
        // it is destroyed.
        progress_ = set->updateTaskProgress.Add([weak](TaskID id, int current, int total) {
            if (TaskView* row = weak.Get()) row->UpdateProgress(id, current, total);
        });
        changed_ = set->onTaskStateChanged.Add([weak] {
            if (TaskView* row = weak.Get()) row->SetView();
        });
    }
    Task* task = CurrentTask();
    // All three looks get the task now, not just the one on show, because SetView later switches
    // between them without passing it again.
    for (BaseTaskView* look : {GetTaskView(TaskState::Running), GetTaskView(TaskState::Unclaimed),
                               GetTaskView(TaskState::Claimed)})
        if (look != nullptr) look->SetData(task);
    SetView();
}

TaskState TaskView::State() const {
    Task* task = CurrentTask();
    return task != nullptr && task->taskPlayerData ? task->taskPlayerData->taskState : TaskState::None;
}

// State None, which is also the answer when there is no task, hides all three looks. Only the
// claimed look is redrawn on a switch; the running bar is fed by UpdateProgress.
void TaskView::SetView() {
    const TaskState state = State();
    if (RunningTaskView* running = _runningTaskView.Get())
        running->gameObject().SetActive(state == TaskState::Running);
    if (UnClaimTaskView* unclaimed = _unClaimTaskView.Get())
        unclaimed->gameObject().SetActive(state == TaskState::Unclaimed);
    if (ClaimedTaskView* claimed = _claimedTaskView.Get()) {
        claimed->gameObject().SetActive(state == TaskState::Claimed);
        if (state == TaskState::Claimed) claimed->SetView();
    }
}

void TaskView::UpdateProgress(TaskID id, int current, int total) {
    Task* task = CurrentTask();
    // The set announces the steps of all its tasks to every row, so steps of other actions are
    // dropped here.
    if (task == nullptr || task->taskPlayerData->taskID != id) return;
    // Two tasks may count the same action: a row shows its own task's numbers.
    (void)current;
    (void)total;
    // With rows at 3 of 10 and 7 of 20 on one action, a step of the first to 4 of 10 reaches both;
    // the second still draws 7 of 20.
    if (RunningTaskView* running = _runningTaskView.Get())
        running->UpdateProgress(id, task->taskPlayerData->taskCurrentProgress,
                                task->taskPlayerData->taskTotalProgress);
}

void TaskView::OnClaim() {
    Task* task = CurrentTask();
    // A second press finds the task Claimed and stops here, so the reward is paid once.
    if (task == nullptr || task->taskPlayerData->taskState != TaskState::Unclaimed) return;
    const RewardData reward(task->taskPlayerData->rewardPlayerData);
    DataManager* wallet = DataManager::Instance();
    FxItemFactory* flights = FxItemFactory::Instance();
    if (flights != nullptr) {
        // Rewards managed by a character are shown in the reward view; others fly from the reward
        // picture. Either starts before the claim, because the claim's state event hides the
        // unclaimed look that the flight takes its position from.
        if (wallet != nullptr && wallet->IsIdManagedByCharacter(reward.Id())) {
            flights->ShowRewardView({reward}, {}, true, "Rewards");
        } else if (UnClaimTaskView* look = _unClaimTaskView.Get()) {
            if (engine::GameObject* from = look->GetRewardImageTransform())
                flights->PlayRewardCollectionEffect(reward, from->transform().position(), {});
        }
    }
    task->Claim();  // the set pays the reward as the task turns claimed
    SetView();
    if (DailyTaskPopup* owner = popup.Get()) owner->ScrollTaskView(*this);
}

// A state without a look gives null, and so does a look that is not set, so callers test the
// result.
BaseTaskView* TaskView::GetTaskView(TaskState look) const {
    switch (look) {
        case TaskState::Running:
            return _runningTaskView.Get();
        case TaskState::Unclaimed:
            return _unClaimTaskView.Get();
        case TaskState::Claimed:
            return _claimedTaskView.Get();
        default:
            return nullptr;
    }
}

float TaskView::RectHeight() const {
    engine::RectTransform* rect = _rectTransform.Get();
    return rect != nullptr ? rect->size().y : 0.0f;
}

namespace {

// The parts every look shows: the action's icon, its title and the reward with its amount.
template <class Look>
Look& LookOf(engine::GameObject& row, const std::string& name, float width, float height) {
    // Each look fills the whole row at the same place, which is why only one may be active at a
    // time. Positions follow the width: at 600 the icon is at x -260, the reward at 252 and the
    // title is 400 wide.
    engine::RectTransform& rect = PopupBuilder::Area(row, name, {0.0f, 0.0f}, {width, height});
    Look& look = rect.gameObject().AddComponent<Look>();
    engine::Image& icon =
        PopupBuilder::Area(rect.gameObject(), "TaskIcon", {-width / 2.0f + 40.0f, 0.0f}, {56.0f, 56.0f})
            .gameObject()
            .AddComponent<engine::Image>();
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    look._taskIcon = &icon;
    engine::Text& description = PopupBuilder::Label(rect.gameObject(), "Description", "", {-20.0f, 18.0f},
                                                    {width - 200.0f, 30.0f}, 20.0f);
    description.raycastTarget = false;
    look._taskDescription = &description;
    engine::Image& reward =
        PopupBuilder::Area(rect.gameObject(), "RewardImage", {width / 2.0f - 48.0f, 8.0f}, {46.0f, 46.0f})
            .gameObject()
            .AddComponent<engine::Image>();
    reward.preserveAspect = true;
    reward.raycastTarget = false;
    look._rewardImage = &reward;
    engine::Text& amount = PopupBuilder::Label(rect.gameObject(), "RewardAmount", "",
                                               {width / 2.0f - 48.0f, -26.0f}, {70.0f, 24.0f}, 18.0f);
    amount.bold = true;
    amount.raycastTarget = false;
    look._rewardAmount = &amount;
    return look;
}

ProgressBarView& Bar(engine::GameObject& look, float width) {
    // Shares the title's x of -20 and its width less 200, so the bar lines up with the title above
    // it.
    engine::RectTransform& area = PopupBuilder::Area(look, "Bar", {-20.0f, -18.0f}, {width - 200.0f, 24.0f});
    return ProgressBarView::Template(area.gameObject(), width - 200.0f, 16.0f);
}

}  // namespace

TaskView& TaskView::Template(engine::GameObject& parent, float width, float height) {
    engine::GameObject& root = engine::GameObject::Create("TaskView", &parent);
    engine::RectTransform& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({width, height});
    TaskView& row = root.AddComponent<TaskView>();
    row._rectTransform = &rect;
    row._cg = &root.AddComponent<engine::CanvasGroup>();
    engine::Image& plate = root.AddComponent<engine::Image>();
    plate.color = engine::Color(1.0f, 0.98f, 0.92f, 1.0f);
    plate.raycastTarget = false;
    // For the claim button's handler, which must not call into a destroyed row.
    engine::Weak<TaskView> weak(&row);

    RunningTaskView& running = LookOf<RunningTaskView>(root, "Running", width, height);
    running._progressBarView = &Bar(running.gameObject(), width);
    row._runningTaskView = &running;

    UnClaimTaskView& unclaimed = LookOf<UnClaimTaskView>(root, "Unclaimed", width, height);
    unclaimed._progressBarView = &Bar(unclaimed.gameObject(), width);
    unclaimed._claimButton = &PopupBuilder::LabelledButton(unclaimed.gameObject(), "Claim", "Claim",
                                                           {width / 2.0f - 48.0f, -26.0f}, {84.0f, 34.0f},
                                                           PopupBuilder::kButtonColour, [weak] {
                                                               if (TaskView* target = weak.Get())
                                                                   target->OnClaim();
                                                           });
    unclaimed.gameObject().SetActive(false);
    row._unClaimTaskView = &unclaimed;

    ClaimedTaskView& claimed = LookOf<ClaimedTaskView>(root, "Claimed", width, height);
    engine::Text& tick =
        PopupBuilder::Label(claimed.gameObject(), "Done", "Done!", {-20.0f, -18.0f}, {160.0f, 26.0f}, 20.0f);
    tick.bold = true;
    tick.color = engine::Color(0.24f, 0.55f, 0.30f, 1.0f);
    tick.raycastTarget = false;
    claimed.gameObject().SetActive(false);
    row._claimedTaskView = &claimed;
    // Handed over hidden: neither Init nor SetView activates the root, so the caller has to once
    // the row is bound.
    root.SetActive(false);
    return row;
}

}  // namespace game::dailytask
