/*
 * Shows the running event's current goal, its reward and the time left, and plays progress as a
 * filling bar. SetView draws the resting state from the event handler, while UpdateView animates
 * one step of progress. Each such step ends in OnFillDone, which refreshes or hides the bar if the
 * goal was full and then tells the handler to carry on. _isAnimationRunning marks a step as open;
 * it blocks taps meanwhile and makes sure that a step is closed once only, whichever path gets
 * there first.
 */
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventBarView.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventHandler.h"
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventPlayView.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Handler/SpriteHandler.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

MergeManiaEventBarView::Layout MergeManiaEventBarView::Layout::Load(const engine::ContentFile& file) {
    Layout layout;
    const std::vector<float> point = file.ReadField<std::vector<float>>("animationStartPoint");
    // Exactly two numbers are required, since both are read by position below.
    if (point.size() != 2) throw engine::ContentError(file.Name(), "animationStartPoint", "must be [x, y]");
    layout.animationStartPoint = {point[0], point[1]};
    return layout;
}

// Infinite energy is shown as minutes, its quantity divided by 60 with the remainder dropped: 1800
// gives "30m" and 90 gives "1m". Anything else reads like "x5".
std::string MergeManiaEventBarView::RewardCountText(const RewardData& reward) {
    if (reward.Id() == CurrencyConstants::Booster::InfiniteEnergy)
        return std::to_string(reward.quantity / 60) + "m";
    return "x" + std::to_string(reward.quantity);
}

void MergeManiaEventBarView::SetRewardUI(const RewardData& reward) {
    if (engine::Image* image = rewardImage.Get()) image->SetSprite(SpriteHandler::PictureOf(reward.Id()));
    if (engine::Text* text = _rewardCountText.Get()) text->SetText(RewardCountText(reward));
}

void MergeManiaEventBarView::SetView() {
    MergeManiaEventHandler* event = MergeManiaEventHandler::Instance();
    if (event == nullptr) return;
    if (engine::Image* image = goalImage.Get()) image->SetSprite(event->GoalSprite());
    // With no current goal, the reward and the fill keep what they last showed; the timer is still
    // started.
    if (const EventGoalData* goal = event->GetCurrentEventGoalData()) {
        SetRewardUI(goal->rewardData);
        if (FillBar* bar = _progressFillbar.Get())
            bar->SetFillValue(_progressText.Get(), event->ActualProgress(), goal->goalCount);
    }
    if (RemainingTimerClock* clock = _remainingTimerClock.Get()) {
        // The clock's callback may fire after this view is destroyed, so it holds a weak handle.
        engine::Weak<MergeManiaEventBarView> weak(this);
        clock->StartTimer(event->EventEndTime, [weak] {
            if (MergeManiaEventBarView* bar = weak.Get()) bar->OnTimerEnd();
        });
    }
}

// Opens a step of progress. The unnamed parameters are not used; the goal is passed in because the
// handler's current goal may differ from the one being animated.
void MergeManiaEventBarView::UpdateView(int progress, int, const EventGoalData& goal, bool, bool full) {
    SetRewardUI(goal.rewardData);
    // Both flags are set before the fill starts, because OnFillDone does nothing unless a step is
    // open.
    _isAnimationRunning = true;
    fillFull_ = full;
    // A full goal's reward flies off the bar; the wallet is paid when the points run out.
    if (full)
        if (FxItemFactory* flights = FxItemFactory::Instance()) {
            engine::GameObject* start = animationStartPointTransform.Get();
            flights->PlayRewardCollectionEffect(
                goal.rewardData, start != nullptr ? start->transform().position() : transform().position(),
                {});
        }
    FillBar* bar = _progressFillbar.Get();
    // A missing or hidden bar has nothing to animate, so the step is closed at once and the
    // handler is not left waiting.
    if (bar == nullptr || !gameObject().activeInHierarchy()) {
        OnFillDone();
        return;
    }
    engine::Weak<MergeManiaEventBarView> weak(this);
    bar->StartFillValue(_progressText.Get(), progress, goal.goalCount, [weak] {
        if (MergeManiaEventBarView* view = weak.Get()) view->OnFillDone();
    });
}

// Reached from the fill's callback, from UpdateView when nothing can animate, and from OnDisable.
// Later calls for the same step return at the first line.
void MergeManiaEventBarView::OnFillDone() {
    if (!_isAnimationRunning) return;
    // The flag is copied and both are cleared before anything else. HideView below deactivates the
    // object, which runs OnDisable and so this method again; the nested call must find the step
    // closed, or the handler would be told twice.
    const bool full = fillFull_;
    _isAnimationRunning = false;
    fillFull_ = false;
    MergeManiaEventHandler* event = MergeManiaEventHandler::Instance();
    if (event == nullptr) return;
    // Only a full goal changes what the bar shows: the next goal, or nothing once the event is
    // complete. A partial step leaves the fill where it ended.
    if (full) {
        if (event->ProgressData().isEventComplete) {
            HideView();
        } else {
            SetView();
        }
    }
    event->WaitAndAddProgress(false);
}

// Switching the bar off in the middle of a fill closes the step here, so the handler still gets
// its call.
void MergeManiaEventBarView::OnDisable() {
    OnFillDone();
}

void MergeManiaEventBarView::OnTimerEnd() {
    HideView();
}

// Taps are ignored while a fill is running, so the play view does not open halfway through a step.
void MergeManiaEventBarView::OnMergeBarClick() {
    if (_isAnimationRunning) return;
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    if (MergeManiaEventPlayView* play = MergeManiaEventHandler::PlayView()) play->ShowView();
}

void MergeManiaEventBarView::HideView() {
    gameObject().SetActive(false);
}

void MergeManiaEventBarView::ShowView() {
    gameObject().SetActive(true);
}

MergeManiaEventBarView& MergeManiaEventBarView::Template(engine::GameObject& parent, const Layout& layout) {
    constexpr engine::Vector2 kSize{120.0f, 150.0f};
    engine::Button& button =
        PopupBuilder::LabelledButton(parent, "MergeManiaEventBarView", "", {0.0f, 0.0f}, kSize,
                                     engine::Color(0.99f, 0.90f, 0.62f, 1.0f), {});
    engine::GameObject& root = button.gameObject();
    MergeManiaEventBarView& view = root.AddComponent<MergeManiaEventBarView>();
    button.onClick.AddListener(&view, [weak = engine::Weak<MergeManiaEventBarView>(&view)] {
        if (MergeManiaEventBarView* target = weak.Get()) target->OnMergeBarClick();
    });
    // The button's own label is turned off; the title and the other texts below take its place.
    if (engine::GameObject* label = root.Find("Label")) label->SetActive(false);
    engine::Text& title =
        PopupBuilder::Label(root, "Title", "Merge Mania", {0.0f, 60.0f}, {116.0f, 24.0f}, 15.0f);
    title.bold = true;
    title.raycastTarget = false;
    view.goalImage = &PopupBuilder::Picture(root, "Goal", {-34.0f, 32.0f}, {34.0f, 34.0f});
    engine::Text& progress =
        PopupBuilder::Label(root, "Progress", "0/0", {16.0f, 32.0f}, {72.0f, 28.0f}, 19.0f);
    progress.raycastTarget = false;
    view._progressText = &progress;

    // The fill: a slider that takes no taps, so the whole bar stays one button.
    engine::GameObject& track = PopupBuilder::Decoration(root, "Track", {0.06f, 0.52f}, {0.94f, 0.61f},
                                                         engine::Color(0.80f, 0.70f, 0.58f, 1.0f));
    track.SetActive(true);
    engine::GameObject& fill = PopupBuilder::Decoration(track, "Fill", {0.0f, 0.0f}, {1.0f, 1.0f},
                                                        engine::Color(0.95f, 0.52f, 0.20f, 1.0f));
    fill.SetActive(true);
    engine::Slider& slider = track.AddComponent<engine::Slider>();
    // Display only: the value is driven by FillBar and not by dragging.
    slider.interactable = false;
    slider.fillRect = fill.GetComponent<engine::RectTransform>();
    slider.SetWholeNumbers(false);
    FillBar& bar = track.AddComponent<FillBar>();
    bar._slider = &slider;
    view._progressFillbar = &bar;

    view.rewardImage = &PopupBuilder::Picture(root, "Reward", {-22.0f, -18.0f}, {36.0f, 36.0f});
    engine::Text& count =
        PopupBuilder::Label(root, "RewardCount", "", {24.0f, -18.0f}, {60.0f, 28.0f}, 18.0f);
    count.raycastTarget = false;
    view._rewardCountText = &count;
    // An empty point without size. UpdateView reads its world position as the start of the
    // reward's flight, and uses the bar's own position if it is gone.
    engine::GameObject& start = engine::GameObject::Create("AnimationStartPoint", &root);
    engine::RectTransform& startRect = start.AddComponent<engine::RectTransform>();
    startRect.SetSizeDelta({0.0f, 0.0f});
    startRect.SetAnchoredPosition(layout.animationStartPoint);
    view.animationStartPointTransform = &start;

    engine::Text& time = PopupBuilder::FittedLabel(root, "Timer", "", {0.0f, -52.0f}, {116.0f, 26.0f}, 15.0f);
    time.raycastTarget = false;
    RemainingTimerClock& clock = time.gameObject().AddComponent<RemainingTimerClock>();
    clock._timerText = &time;
    view._remainingTimerClock = &clock;
    // Built inactive; ShowView switches it on, and filling it with data is a separate call to
    // SetView.
    root.SetActive(false);
    return view;
}

}  // namespace game
