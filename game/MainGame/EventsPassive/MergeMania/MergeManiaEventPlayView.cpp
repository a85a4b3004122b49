/*
 * Builds, fills and drives an event popup showing the current goal, the final reward and a
 * countdown. Template makes the object tree under a canvas and stores references to its widgets;
 * SetView later writes the event handler's data through them, skipping a widget that is gone.
 * ShowView refreshes before showing, so reopening picks up new progress. The buttons and the timer
 * reach the view through weak references, since their callbacks may outlast it. The merge button
 * hides the popup first and starts the board from the hide callback.
 */
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventPlayView.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventBarView.h"
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventHandler.h"
#include "game/MainGame/Handler/SpriteHandler.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

// The content is written before BaseView::ShowView, so the popup does not appear with the numbers
// of its last opening. A missing top bar does not stop it from showing.
void MergeManiaEventPlayView::ShowView() {
    if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>()) bar->ShowView();
    SetView();
    BaseView::ShowView();
}

void MergeManiaEventPlayView::SetView() {
    MergeManiaEventHandler* event = MergeManiaEventHandler::Instance();
    // With no handler the widgets keep what they had, either the placeholders from Template or the
    // last values written, and no timer is started.
    if (event == nullptr) return;
    // The final reward depends on the goal set alone, so it is filled even when there is no
    // current goal.
    if (const EventGoalDataSO* set = event->GoalSet()) {
        const RewardData last = set->GetLastRewardData();
        if (engine::Image* image = _finalRewardImage.Get())
            image->SetSprite(SpriteHandler::PictureOf(last.Id()));
        if (engine::Text* text = _finalRewardText.Get())
            text->SetText(MergeManiaEventBarView::RewardCountText(last));
    }
    if (engine::Image* image = _goalImage.Get()) image->SetSprite(event->GoalSprite());
    // Without a current goal the reward, the progress text and the fill stay as they were; the
    // countdown below is still started.
    if (const EventGoalData* goal = event->GetCurrentEventGoalData()) {
        if (engine::Image* image = _rewardImage.Get())
            image->SetSprite(SpriteHandler::PictureOf(goal->rewardData.Id()));
        if (engine::Text* text = _rewardCountText.Get())
            text->SetText(MergeManiaEventBarView::RewardCountText(goal->rewardData));
        if (engine::Text* text = _progressText.Get())
            text->SetText(std::to_string(event->ActualProgress()) + "/" + std::to_string(goal->goalCount));
        // Both sides are cast before dividing to keep the fraction: progress 3 of 12 shows "3/12"
        // and fills 0.25, where whole-number division would give 0.
        if (UIPerfectFill* fill = _progressFillbar.Get())
            fill->Fill(static_cast<float>(event->ActualProgress()) / static_cast<float>(goal->goalCount));
    }
    if (RemainingTimerClock* clock = _remainingTimerClock.Get()) {
        // The time may run out after the view is closed or destroyed, so the callback checks that
        // it still exists and is active before hiding it.
        engine::Weak<MergeManiaEventPlayView> weak(this);
        clock->StartTimer(event->EventEndTime, [weak] {
            if (MergeManiaEventPlayView* view = weak.Get(); view != nullptr && view->IsActive())
                view->HideView();
        });
    }
}

void MergeManiaEventPlayView::OnMergeButtonClick() {
    // The flag covers the time between the press and the hide callback, when the view may still be
    // active: a second press then returns here and cannot queue another start.
    if (!IsActive() || isPopupHideFromMergeButton) return;
    isPopupHideFromMergeButton = true;
    HideView([weak = engine::Weak<MergeManiaEventPlayView>(this)] {
        // Cleared so that the next opening accepts a press. The steps below use singletons, not
        // the view, so they run even if the view is gone.
        if (MergeManiaEventPlayView* view = weak.Get()) view->isPopupHideFromMergeButton = false;
        if (SoundHandler* sound = SoundHandler::Instance()) {
            sound->PlayCoreBackgroundMusic();
            sound->PlaySound(SoundType::ButtonClick);
        }
        // When core gameplay is already active the popup just closes, so the board is not started
        // a second time.
        if (GameManager* game = GameManager::Instance();
            game != nullptr && !GameManager::IsCoreGameplayActive())
            game->StartCoreGameplay();
    });
}

void MergeManiaEventPlayView::OnCloseClick() {
    if (!IsActive()) return;
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    // No callback is passed: closing leaves the player where they were and does not start the
    // board.
    HideView();
}

MergeManiaEventPlayView& MergeManiaEventPlayView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("MergeManiaEventPlayView", canvas);
    MergeManiaEventPlayView& view = root.AddComponent<MergeManiaEventPlayView>();
    PopupBuilder::Animate(root, view);
    engine::Weak<MergeManiaEventPlayView> weak(&view);
    // Wraps a member function as a button callback. The weak reference is copied into it, so a
    // press after the view is destroyed does nothing instead of calling through a dangling
    // pointer.
    auto call = [weak](void (MergeManiaEventPlayView::*action)()) {
        return [weak, action] {
            if (MergeManiaEventPlayView* target = weak.Get()) (target->*action)();
        };
    };
    engine::GameObject& panel = PopupBuilder::Panel(root, {480.0f, 640.0f});
    if (engine::RectTransform* panelRect = panel.GetComponent<engine::RectTransform>())
        panelRect->SetAnchoredPosition({0.0f, -40.0f});  // clear of the wallet strip
    PopupBuilder::Label(panel, "Title", "Merge Mania", {0.0f, 270.0f}, {360.0f, 56.0f}, 40.0f).bold = true;
    PopupBuilder::LabelledButton(panel, "CloseButton", "X", {195.0f, 270.0f}, {56.0f, 56.0f},
                                 PopupBuilder::kQuietButtonColour,
                                 call(&MergeManiaEventPlayView::OnCloseClick));
    engine::Text& timer = PopupBuilder::Label(panel, "Timer", "", {0.0f, 222.0f}, {300.0f, 34.0f}, 24.0f);
    RemainingTimerClock& clock = timer.gameObject().AddComponent<RemainingTimerClock>();
    clock._timerText = &timer;
    view._remainingTimerClock = &clock;
    PopupBuilder::Label(panel, "Description",
                        "Merge items on the board to fill each goal and win its reward!", {0.0f, 160.0f},
                        {420.0f, 70.0f}, 23.0f)
        .raycastTarget = false;

    // The current goal: the token, the fill with its points, the goal's reward.
    view._goalImage = &PopupBuilder::Picture(panel, "Goal", {-180.0f, 70.0f}, {64.0f, 64.0f});
    // Shared by the bar, its label and the fill's totalWidth, which must agree. Taking positions
    // as centres, the bar spans -140 to 110, between the goal picture ending at -148 and the
    // reward picture starting at 138; a wider bar needs those moved too.
    constexpr float kBarWidth = 250.0f;
    engine::GameObject& bar = engine::GameObject::Create("ProgressBar", &panel);
    engine::RectTransform& barRect = bar.AddComponent<engine::RectTransform>();
    barRect.SetPointAnchors({0.5f, 0.5f}, {kBarWidth, 36.0f});
    barRect.SetAnchoredPosition({-15.0f, 70.0f});
    bar.AddComponent<engine::Image>().color = engine::Color(0.80f, 0.70f, 0.58f, 1.0f);
    // Anchors from 0 to 1 stretch the fill over the whole bar, so its full size matches the
    // totalWidth given below.
    engine::GameObject& fillObject =
        PopupBuilder::AnchoredPanel(bar, "Fill", {0, 0}, {1, 1}, engine::Color(0.95f, 0.52f, 0.20f, 1.0f));
    fillObject.GetComponent<engine::Image>()->raycastTarget = false;
    UIPerfectFill& fill = fillObject.AddComponent<UIPerfectFill>();
    fill._rectTransform = fillObject.GetComponent<engine::RectTransform>();
    fill.totalWidth = kBarWidth;
    view._progressFillbar = &fill;
    // "0/0" is a placeholder until SetView finds a current goal.
    view._progressText =
        &PopupBuilder::Label(bar, "Progress", "0/0", {0.0f, 0.0f}, {kBarWidth, 36.0f}, 24.0f);
    view._rewardImage = &PopupBuilder::Picture(panel, "Reward", {170.0f, 80.0f}, {64.0f, 64.0f});
    view._rewardCountText =
        &PopupBuilder::Label(panel, "RewardCount", "", {170.0f, 32.0f}, {100.0f, 30.0f}, 22.0f);

    // The last goal's reward, the run's prize.
    engine::GameObject& final =
        PopupBuilder::Area(panel, "FinalReward", {0.0f, -80.0f}, {300.0f, 170.0f}).gameObject();
    engine::Image& plate = final.AddComponent<engine::Image>();
    plate.color = engine::Color(1.0f, 0.96f, 0.86f, 1.0f);
    plate.raycastTarget = false;
    view._finalRewardGO = &final;
    PopupBuilder::Label(final, "Caption", "Final reward", {0.0f, 58.0f}, {280.0f, 36.0f}, 24.0f).bold = true;
    view._finalRewardImage = &PopupBuilder::Picture(final, "Icon", {0.0f, -4.0f}, {80.0f, 80.0f});
    view._finalRewardText = &PopupBuilder::Label(final, "Count", "", {0.0f, -62.0f}, {200.0f, 32.0f}, 24.0f);

    PopupBuilder::LabelledButton(panel, "MergeButton", "Merge", {0.0f, -245.0f}, {220.0f, 72.0f},
                                 PopupBuilder::kButtonColour,
                                 call(&MergeManiaEventPlayView::OnMergeButtonClick));
    return view;
}

}  // namespace game
