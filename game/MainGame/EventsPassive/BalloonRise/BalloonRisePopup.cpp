/*
 * Plays the climb of newly earned points up the milestone column and then has the event pay for
 * them. An opening goes through OnOpenResponseReceived to PlainShow, which notes the new total and
 * the next milestone; ClaimAnimation and OnClaimAnimationDone both work from those two numbers, so
 * what is shown and what is paid agree. SetView must have prepared rows, score and fill
 * beforehand, because the animation starts from the fill it finds. Routines and callbacks hold
 * weak references and look objects up again after a wait, since popup, rows and event can go away
 * meanwhile.
 */
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRisePopup.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseHandler.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseProgressView.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/RewardViews/CommonRewardView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UIManagement/QueueHandler.h"

namespace game {
namespace {

constexpr const char* kUseEnergy = "Use Energy to get Balloons!";
constexpr const char* kMadeIt = "Yay! We made it to top!";
constexpr const char* kTryHarder = "We will try harder next time!";
constexpr const char* kRewardsTitle = "Rewards";
constexpr float kCentreSeconds = 0.4f;

// Null when the manager or its asset is missing, so a caller that gets a pointer may use
// balloonRiseSO without a further check.
BalloonRiseHandler* Event() {
    BalloonRiseHandler* event = BalloonRiseHandler::Instance();
    return event != nullptr && event->balloonRiseSO != nullptr ? event : nullptr;
}

// The value of the milestone of that level, 0 for none (below the first).
int ValueOf(const BalloonRiseHandler& event, int level) {
    const MileStoneData* milestone = event.balloonRiseSO->GetMileStoneDataByMileStoneId(level);
    return milestone != nullptr ? milestone->milestoneValue : 0;
}

}  // namespace

// Null when no living row shows that level. ClaimAnimation relies on this to stop above the last
// milestone.
MileStoneView* BalloonRisePopup::RowOf(int milestoneId) const {
    for (const engine::Weak<MileStoneView>& entry : _mileStoneViewList) {
        MileStoneView* row = entry.Get();
        if (row != nullptr && row->mileStoneData.milestoneLevel == milestoneId) return row;
    }
    return nullptr;
}

// Moves the one shared score label onto the row being filled. FollowScore reads the label's
// height, so this also decides where the animal goes.
void BalloonRisePopup::PlaceScoreUnder(MileStoneView& row) {
    engine::GameObject* label = scoreTextParent.Get();
    engine::Image* fill = row.fillBar.Get();
    if (label == nullptr || fill == nullptr) return;
    label->SetParent(&fill->gameObject(), false);
    if (engine::RectTransform* rect = label->GetComponent<engine::RectTransform>()) {
        rect->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
}

void BalloonRisePopup::SetScore(int score, int value) {
    if (engine::Text* text = scoreText.Get())
        text->SetText(std::to_string(score) + "/" + std::to_string(value));
}

// Asking for the looping animation already recorded does nothing, so repeated calls don't restart
// it. A name with no duration is refused and the current animation goes on.
void BalloonRisePopup::SetAnimal(const std::string& animation) {
    engine::SkeletonGraphic* animal = animalObject.Get();
    if (animal == nullptr || animal->animationState() == nullptr || animalAnimation_ == animation) return;
    if (animal->AnimationDuration(animation) <= 0.0f) return;
    animal->animationState()->SetAnimation(0, animation, true);
    animalAnimation_ = animation;
}

void BalloonRisePopup::SetRestingAnimal() {
    SetAnimal(canAnimalSit ? "idleSitting" : "idleFlying");
}

// Copies just the label's height to the animal's parent; its own x and z stay as they are.
void BalloonRisePopup::FollowScore() {
    engine::GameObject* parent = animalObjectParent.Get();
    engine::GameObject* label = scoreTextParent.Get();
    if (parent == nullptr || label == nullptr) return;
    engine::Vector3 at = parent->transform().position();
    at.y = label->transform().position().y;
    parent->transform().SetPosition(at);
}

void BalloonRisePopup::SetView() {
    BalloonRiseHandler* event = Event();
    if (event == nullptr) return;
    if (engine::Text* dialog = _dialogText.Get()) dialog->SetText(kUseEnergy);
    if (RemainingTimerClock* clock = _remainingTimerClock.Get()) {
        engine::Weak<BalloonRisePopup> weak(this);
        // Time running out only raises a flag. The end view appears at the next open response, so
        // a popup already on screen is not switched midway.
        clock->StartTimer(event->EventEndTime, [weak] {
            if (BalloonRisePopup* popup = weak.Get()) popup->ShowEventEndPopup();
        });
    }
    const std::vector<MileStoneData>& list = event->balloonRiseSO->mileStoneDataList;
    std::vector<engine::Weak<MileStoneView>> kept;
    for (std::size_t k = 0; k < _mileStoneViewList.size(); ++k) {
        MileStoneView* row = _mileStoneViewList[k].Get();
        if (row == nullptr) continue;
        if (k >= list.size()) {
            row->gameObject().SetActive(false);
            continue;
        }
        // Rows run top to bottom but milestones ascend, so the index is mirrored: with 4
        // milestones, row 0 shows list[3], the highest.
        const MileStoneData& milestone = list[list.size() - 1 - k];
        row->SetMileStoneView(milestone);
        row->SetClaimState(event->ProgressPoint() >= milestone.milestoneValue);
        kept.push_back(_mileStoneViewList[k]);
    }
    // Later lookups through RowOf see only rows that show a milestone; the surplus ones were
    // hidden above.
    _mileStoneViewList = kept;
    const int next = event->LastClaimedMilestoneID() + 1;
    const int nextValue = ValueOf(*event, next);
    SetScore(event->ProgressPoint(), nextValue);
    if (MileStoneView* row = RowOf(next)) {
        row->SetFill(0.0f);
        PlaceScoreUnder(*row);
        // The bar shows the share of the step between two milestones, not of the whole track. With
        // 80 points, the last milestone at 50 and the next at 100, it is (80 - 50) / 50 = 0.6. A
        // step of zero or less gives an empty bar instead of a division by zero.
        const int base = ValueOf(*event, event->LastClaimedMilestoneID());
        const int span = nextValue - base;
        row->SetFill(span > 0
                         ? engine::Clamp(static_cast<float>(event->ProgressPoint() - base) / span, 0.0f, 1.0f)
                         : 0.0f);
    }
}

// A popup already on screen handles the request at once instead of queuing behind itself.
void BalloonRisePopup::ShowView() {
    if (IsActive()) {
        OnOpenResponseReceived();
        return;
    }
    ShowViewInQueue();
}

void BalloonRisePopup::OnOpenResponseReceived() {
    // The flag is cleared as it is used, so one expiry leads to one end view.
    if (isEventEndPopupToShown) {
        isEventEndPopupToShown = false;
        ShowEndView();
        return;
    }
    PlainShow();
}

// A hidden popup still goes through PlainShow, so points pending at the end of the run are
// animated and claimed like any others. One already active only changes its look. With every
// milestone claimed the clock is left alone.
void BalloonRisePopup::ShowEndView() {
    isEndViewSet = true;
    BalloonRiseHandler* event = Event();
    if (event == nullptr || !event->IsAllMileStoneClaimed()) {
        if (RemainingTimerClock* clock = _remainingTimerClock.Get()) {
            clock->StopTimer();
            clock->SetTimerText("00:00:00");
        }
    }
    if (engine::GameObject* go = _goButton.Get()) go->SetActive(false);
    if (!IsActive()) PlainShow();
}

void BalloonRisePopup::PlainShow() {
    BalloonRiseHandler* event = Event();
    if (event == nullptr) return;
    // Both numbers are fixed before anything moves. The payout uses them again after the
    // animation, so they must not be recomputed in between.
    newTotal_ = event->ProgressPoint() + event->RemainingPointToAdd();
    nextId_ = event->LastClaimedMilestoneID() + 1;
    engine::Weak<BalloonRisePopup> weak(this);
    // Registered before the view is shown, so the callback is in place however soon showing
    // completes.
    RegisterOnShowComplete([weak] {
        if (BalloonRisePopup* popup = weak.Get()) popup->StartCoroutine(popup->ClaimAnimation());
    });
    BaseView::ShowView();
    onScreen_ = true;
    StartCoroutine(ScrollAndPlace());
}

engine::Routine BalloonRisePopup::ScrollAndPlace() {
    // Row and label positions are read only after three frames, not in the frame that shows the
    // popup.
    co_await engine::WaitFrames(3);
    BalloonRiseHandler* event = Event();
    if (event == nullptr) co_return;
    MileStoneView* row = RowOf(event->LastClaimedMilestoneID() + 1);
    ScrollRectEnsureVisible* scroll = scrollRectEnsureVisible.Get();
    if (row != nullptr && scroll != nullptr)
        if (engine::RectTransform* rect = row->gameObject().GetComponent<engine::RectTransform>())
            scroll->CenterOnItemWithoutAnimation(*rect);
    FollowScore();
    // Progress exactly on the last claimed milestone, or 0 with none claimed, lets the animal sit.
    // Clearing the recorded name first makes SetAnimal start the animation even if it was the last
    // one set.
    if (event->ProgressPoint() == ValueOf(*event, event->LastClaimedMilestoneID())) {
        animalAnimation_.clear();
        SetAnimal("idleSitting");
    }
}

engine::Routine BalloonRisePopup::ClaimAnimation() {
    co_await engine::NextFrame();
    canAnimalSit = false;
    isAnimationRunning = true;
    BalloonRiseHandler* event = Event();
    if (event == nullptr) {
        isAnimationRunning = false;
        co_return;
    }
    int lastScore = event->ProgressPoint();
    engine::Weak<MileStoneView> row(RowOf(nextId_));
    int lowerValue = ValueOf(*event, nextId_ - 1);
    co_await engine::WaitSeconds(0.5f);
    // Each pass fills one row. With 30 points, 50 pending and milestones at 50 and 100, the total
    // is 80: the first pass fills to 1 and counts to 50, the second fills to 30 / 50 = 0.6, counts
    // to 80 and breaks. Nothing in the loop lowers the pending points, so it normally ends by that
    // break or by running out of rows.
    while (row.Get() != nullptr && Event() != nullptr && Event()->RemainingPointToAdd() > 0) {
        SetAnimal("flying");
        MileStoneView* current = row.Get();
        const int rowValue = current->mileStoneData.milestoneValue;
        // At least 1, so two milestones of equal value can't cause a division by zero.
        const int span = std::max(1, rowValue - lowerValue);
        const float endFill = newTotal_ < rowValue ? static_cast<float>(newTotal_ - lowerValue) / span : 1.0f;
        const int target = std::min(newTotal_, rowValue);
        if (ScrollRectEnsureVisible* scroll = scrollRectEnsureVisible.Get())
            if (engine::RectTransform* rect = current->gameObject().GetComponent<engine::RectTransform>())
                scroll->CenterOnItem(*rect, kCentreSeconds);
        co_await FillAnimation(row, endFill, lastScore, target);
        lastScore = target;
        if (newTotal_ < rowValue) {
            SetRestingAnimal();
            // Needed when a total lands exactly on the milestone below: the fill distance is then
            // 0, FillAnimation returns without touching the label, and this line writes the new
            // row's value.
            SetScore(newTotal_, rowValue);
            break;
        }
        if (MileStoneView* reached = row.Get()) reached->SetClaimFx();
        // The milestone just reached becomes the base of the next row, whose fill has to start
        // from empty.
        lowerValue = rowValue;
        const int reachedLevel = current->mileStoneData.milestoneLevel;
        row = engine::Weak<MileStoneView>(RowOf(reachedLevel + 1));
        if (MileStoneView* above = row.Get()) {
            above->SetFill(0.0f);
            PlaceScoreUnder(*above);
        }
        // True only for an exact landing. A total of 50 on a milestone at 50 lets the animal sit,
        // while 80 keeps it in the air.
        canAnimalSit = newTotal_ == rowValue;
    }
    // Covers a climb that ran out of rows and so never reached the break. With nothing pending,
    // the pose chosen by ScrollAndPlace stays.
    if (Event() != nullptr && Event()->RemainingPointToAdd() > 0) SetRestingAnimal();
    isAnimationRunning = false;
    OnClaimAnimationDone();
}

// Moves fill and score together from the row's present fill. Speed is constant per fill unit, so
// 0.6 of a row takes 1.2 s at kFillSpeed 0.5, and the curve only shapes the motion within that
// time.
engine::Routine BalloonRisePopup::FillAnimation(engine::Weak<MileStoneView> row, float endFill, int lastScore,
                                                int targetScore) {
    MileStoneView* first = row.Get();
    if (first == nullptr) co_return;
    const float start = first->Fill();
    const float distance = std::fabs(endFill - start);
    const int rowValue = first->mileStoneData.milestoneValue;
    if (distance < 1e-5f) co_return;
    for (float covered = 0.0f; covered < distance;) {
        // Capped at the full distance, so the last step evaluates the curve at its end, whatever
        // the frame time.
        covered = std::min(covered + kFillSpeed * engine::Time::DeltaTime(), distance);
        const float c = engine::Clamp(_animationCurve.Evaluate(covered / distance), 0.0f, 1.0f);
        // Looked up anew each frame, because the row may be destroyed while the routine is
        // suspended.
        MileStoneView* current = row.Get();
        if (current == nullptr) co_return;
        SetScore(lastScore + static_cast<int>((targetScore - lastScore) * c), rowValue);
        current->SetFill(start + (endFill - start) * c);
        FollowScore();
        if (covered >= distance) break;
        co_await engine::NextFrame();
    }
}

// Collects rewards level by level from the noted next milestone and stops at the first one missing
// or not reached. This needs consecutive levels and ascending values. With a total of 120 and
// milestones at 50, 100 and 150, the first two are paid, with equal rewards merged.
void BalloonRisePopup::OnClaimAnimationDone() {
    BalloonRiseHandler* event = Event();
    if (event == nullptr) return;
    std::vector<RewardData> rewards;
    for (int id = nextId_;; ++id) {
        const MileStoneData* milestone = event->balloonRiseSO->GetMileStoneDataByMileStoneId(id);
        if (milestone == nullptr || newTotal_ < milestone->milestoneValue) break;
        for (const RewardData& reward : milestone->RewardDataList())
            rewards.push_back(reward);
    }
    rewards = RewardData::MergeSameRewards(rewards);
    if (rewards.empty()) {
        event->CheckForEndEvent();
        event->UpdatePoint();
        SetDialog();
        return;
    }
    FxItemFactory* flights = FxItemFactory::Instance();
    engine::Weak<BalloonRisePopup> weak(this);
    // Keeps its own copy of the rewards and finds the event again, so the payout doesn't depend on
    // the popup still existing; only the speech bubble does. GiveReward comes before the end
    // check, which must see the updated progress.
    auto claimed = [weak, rewards] {
        BalloonRiseHandler* later = Event();
        if (later == nullptr) return;
        later->GiveReward(rewards);
        later->CheckForEndEvent();
        if (GameManager::IsCoreGameplayActive())
            if (BalloonRiseProgressView* widget = BalloonRiseHandler::ProgressView()) widget->UpdateView();
        if (BalloonRisePopup* popup = weak.Get()) popup->SetDialog();
    };
    // Without the reward view the claim still goes through, directly.
    if (flights == nullptr) {
        claimed();
        return;
    }
    flights->ShowRewardView(rewards, claimed, true, kRewardsTitle);
}

// Only the end view changes the text; otherwise the line set by SetView stays. It runs after the
// claim, so the choice between the two end texts counts milestones just paid.
void BalloonRisePopup::SetDialog() {
    if (isEndViewSet) {
        BalloonRiseHandler* event = Event();
        if (engine::Text* dialog = _dialogText.Get())
            dialog->SetText(event != nullptr && event->IsAllMileStoneClaimed() ? kMadeIt : kTryHarder);
    }
    if (IsActive()) StartCoroutine(Bubble());
}

engine::Routine BalloonRisePopup::Bubble() {
    engine::GameObject* bubble = _dialogParent.Get();
    if (bubble == nullptr) co_return;
    engine::Weak<engine::GameObject> weak(bubble);
    auto scale = [weak](float value) {
        if (engine::GameObject* object = weak.Get()) object->transform().SetLocalScale({value, value, 1.0f});
    };
    // Repeats without end: grow for 0.5 s, hold 4 s, shrink for 0.25 s, stay hidden 4 s.
    while (true) {
        scale(0.0f);
        for (float t = 0.0f; t < 0.5f;) {
            t = std::min(t + engine::Time::DeltaTime(), 0.5f);
            const float u = t / 0.5f - 1.0f;  // an overshooting ease-out
            // Gives 0 at u = -1 and 1 at u = 0, peaking at about 1.1 near t = 0.29 s before
            // settling back.
            scale(1.0f + 2.70158f * u * u * u + 1.70158f * u * u);
            if (t >= 0.5f) break;
            co_await engine::NextFrame();
        }
        co_await engine::WaitSeconds(4.0f);
        for (float t = 0.0f; t < 0.25f;) {
            t = std::min(t + engine::Time::DeltaTime(), 0.25f);
            scale(1.0f - t / 0.25f);
            if (t >= 0.25f) break;
            co_await engine::NextFrame();
        }
        co_await engine::WaitSeconds(4.0f);
    }
}

void BalloonRisePopup::ResetView() {
    canAnimalSit = true;
    isEndViewSet = false;
    isAnimationRunning = false;
    if (engine::GameObject* go = _goButton.Get()) go->SetActive(true);
}

// Leaves the bubble at zero size, so the next opening doesn't show it before Bubble scales it up.
void BalloonRisePopup::OnDisable() {
    BaseView::OnDisable();
    onScreen_ = false;
    if (engine::GameObject* bubble = _dialogParent.Get())
        bubble->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
}

void BalloonRisePopup::OnCloseButtonClick() {
    if (isAnimationRunning) return;
    HideView();
}

void BalloonRisePopup::OnBackClick() {
    if (isAnimationRunning) return;
    HideView();
}

void BalloonRisePopup::OnInfoButtonClick() {
    if (isAnimationRunning) return;
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    if (EventInfoPopup* info = _balloonRiseEventInfoPopup.Get()) info->ShowView();
}

void BalloonRisePopup::OnGoButtonClick() {
    if (isAnimationRunning) return;
    HideView();
    // Opened from the board, Go has nothing to start and merely closes the popup.
    if (GameManager::IsCoreGameplayActive()) return;
    auto enter = [] {
        if (GameManager* game = GameManager::Instance()) game->StartCoreGameplay();
    };
    // A reward view waiting behind this popup in the queue goes first; the board follows its close.
    CommonRewardView* rewards = GameplayUIManager::TryGetView<CommonRewardView>();
    QueueHandler* queue = QueueHandler::Instance();
    if (rewards != nullptr && queue != nullptr && queue->IsInQueue(*rewards)) {
        rewards->RegisterOnHideComplete(enter);
        return;
    }
    enter();
}

}  // namespace game
