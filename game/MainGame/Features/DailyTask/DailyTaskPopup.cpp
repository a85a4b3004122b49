/*
 * Builds the day's task window and keeps it in step with one task set, held weakly. Handing over a
 * set subscribes to its state changes, starts the countdown and rebuilds the rows; each later
 * state change refreshes only the bar and the reward button. Opening from the board also reorders
 * the rows and lifts the top bar, while opening through the queue does neither. Every way of
 * closing ends in HideView, which gives the top bar back. Claimed rows are animated by a coroutine
 * that rereads the row order when it finishes.
 */
#include "game/MainGame/Features/DailyTask/DailyTaskPopup.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Features/DailyTask/DailyTaskManager.h"
#include "game/MainGame/Features/DailyTask/DailyTaskSet.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

// The null test is needed because an expired or unset weak pointer locks to null, which would
// otherwise compare equal to a null argument and report a match.
bool DailyTaskPopup::Shows(const std::shared_ptr<DailyTaskSet>& set) const {
    return set != nullptr && _dailyTaskSet.lock() == set;
}

// The set is stored first because SetTaskProgress reads it back through the weak pointer. A null
// set is accepted: it empties the subscription and the row list and leaves the reward button
// disabled. Right after this call row i shows task i, but ArrangeRows and the slide-out break that
// match, so don't index _taskViews by task later.
void DailyTaskPopup::SetView(std::shared_ptr<DailyTaskSet> set) {
    _dailyTaskSet = set;
    engine::Weak<DailyTaskPopup> weak(this);
    // Assigning replaces the handle held for the previous set. The callback captures a weak
    // reference, so a change that arrives after the popup is gone does nothing.
    stateChanged_ = set != nullptr ? set->onTaskStateChanged.Add([weak] {
        if (DailyTaskPopup* popup = weak.Get()) popup->SetTaskProgress();
    })
                                   : engine::Subscription();
    SetTaskProgress();
    if (DailyTaskManager* manager = DailyTaskManager::Instance()) {
        if (RemainingTimerClock* clock = _remainingTimerClock.Get())
            clock->StartTimer(manager->EndTime(), [weak] {
                if (DailyTaskPopup* popup = weak.Get()) popup->OnTimerEnd();
            });
        // The sprite list is filled separately from the manager's sets, so the index is checked at
        // both ends; outside the range the gift keeps the picture it had.
        const int index = manager->CurrentTaskSetIndex();
        if (engine::Image* gift = giftboxImage.Get();
            gift != nullptr && index >= 0 && index < static_cast<int>(_giftboxSprites.size()))
            gift->SetSprite(engine::SpriteLibrary::Get(_giftboxSprites[static_cast<std::size_t>(index)]));
    }
    // The rows go at once: a new set never shows a row of the old one.
    for (const engine::Weak<dailytask::TaskView>& row : _taskViews)
        if (dailytask::TaskView* old = row.Get()) engine::DestroyImmediate(old->gameObject());
    _taskViews.clear();
    engine::RectTransform* parent = _taskViewParent.Get();
    if (parent == nullptr || set == nullptr) return;
    for (int i = 0; i < set->GetTotalTaskCount(); ++i) {
        dailytask::TaskView& row = dailytask::TaskView::Template(parent->gameObject(), rowWidth, rowHeight);
        row.popup = this;
        row.gameObject().SetActive(true);
        row.Init(set, i);
        _taskViews.emplace_back(&row);
    }
    // The layout group doesn't size its parent, so the height is set by hand, with 8 units to
    // spare. At the default row height of 92, four rows give 376 and fit the 380 high list, while
    // five give 468 and scroll.
    parent->SetSizeDelta({parent->sizeDelta().x, rowHeight * static_cast<float>(_taskViews.size()) + 8.0f});
}

// Without a live set the bar keeps its last value, but the reward button is still refreshed and so
// gets disabled.
void DailyTaskPopup::SetTaskProgress() {
    std::shared_ptr<DailyTaskSet> set = _dailyTaskSet.lock();
    if (ProgressBarView* bar = _progressBarView.Get(); bar != nullptr && set != nullptr)
        bar->SetProgress(set->GetCompletedTaskCount(), set->GetTotalTaskCount());
    RefreshSetReward();
}

// Interactability and label are decided separately: an unfinished set shows a disabled "Claim", a
// finished one an enabled "Claim", and a paid one reads "Claimed".
void DailyTaskPopup::RefreshSetReward() {
    std::shared_ptr<DailyTaskSet> set = _dailyTaskSet.lock();
    engine::Button* button = _setRewardButton.Get();
    if (button == nullptr) return;
    const bool claimable = set != nullptr && set->CanClaimGrandReward();
    button->interactable = claimable;
    if (engine::Text* label = button->gameObject().GetComponentInChildren<engine::Text>())
        label->SetText(set != nullptr && set->IsClaimed() ? "Claimed" : "Claim");
}

// Reaches only rows that still exist and have an unclaimed look with a button; the others are
// skipped silently.
void DailyTaskPopup::SetClaimButtonInteraction(bool on) {
    for (const engine::Weak<dailytask::TaskView>& row : _taskViews)
        if (dailytask::TaskView* shown = row.Get())
            if (UnClaimTaskView* look = shown->_unClaimTaskView.Get())
                if (engine::Button* claim = look->ClaimButton()) claim->interactable = on;
}

// Sorts the rows into three groups: claimable first, then those still in progress, then claimed.
// Order within a group is kept, so rows A claimed, B running, C unclaimed, D running become C, B,
// D, A. Rows already destroyed drop out of the list here.
void DailyTaskPopup::ArrangeRows() {
    std::vector<engine::Weak<dailytask::TaskView>> unclaimed, rest, claimed;
    for (const engine::Weak<dailytask::TaskView>& row : _taskViews) {
        dailytask::TaskView* shown = row.Get();
        if (shown == nullptr) continue;
        const TaskState state = shown->State();
        (state == TaskState::Unclaimed ? unclaimed
         : state == TaskState::Claimed ? claimed
                                       : rest)
            .push_back(row);
    }
    _taskViews = unclaimed;
    _taskViews.insert(_taskViews.end(), rest.begin(), rest.end());
    _taskViews.insert(_taskViews.end(), claimed.begin(), claimed.end());
    // The layout group places children by sibling order, so reordering the vector alone would
    // change nothing on screen.
    for (std::size_t i = 0; i < _taskViews.size(); ++i)
        if (dailytask::TaskView* shown = _taskViews[i].Get())
            shown->gameObject().SetSiblingIndex(static_cast<int>(i));
}

// Takes the manager's current set only when the held one has expired; a live set is kept and its
// rows are just refreshed. The refresh comes before ArrangeRows, which sorts by each row's state.
void DailyTaskPopup::ShowView() {
    std::shared_ptr<DailyTaskSet> set = _dailyTaskSet.lock();
    if (set == nullptr)
        if (DailyTaskManager* manager = DailyTaskManager::Instance()) SetView(manager->GetDailyTaskSet());
    for (const engine::Weak<dailytask::TaskView>& row : _taskViews)
        if (dailytask::TaskView* shown = row.Get()) shown->SetView();
    SetTaskProgress();
    ArrangeRows();
    engine::Canvas* canvas = _canvas.Get();
    if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>(); bar != nullptr && canvas != nullptr) {
        // One above this popup's own sorting order, so the bar draws over it. The flag records
        // that the lift really happened, since either the bar or the canvas may be absent.
        bar->SetCanvasLayer(canvas->sortingOrder + 1, false);
        topBarLifted_ = true;
    }
    BaseView::ShowView();
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

// Calls the base version directly, which skips this class's row sorting, top bar lift and scroll
// reset. The flag therefore stays false and closing leaves the top bar alone.
void DailyTaskPopup::OnOpenResponseReceived() {
    std::shared_ptr<DailyTaskSet> set = _dailyTaskSet.lock();
    if (set == nullptr)
        if (DailyTaskManager* manager = DailyTaskManager::Instance()) SetView(manager->GetDailyTaskSet());
    BaseView::ShowView();
}

// Clearing the flag first makes repeated calls harmless: only the first hide after a lift touches
// the bar, so a layer set by someone else in the meantime isn't reset.
void DailyTaskPopup::RestoreTopBar() {
    if (!topBarLifted_) return;
    topBarLifted_ = false;
    if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>()) {
        bar->ResetCanvasLayer();
        bar->SetInteraction(true);
    }
}

void DailyTaskPopup::HideView(std::function<void()> onHidden) {
    RestoreTopBar();
    BaseView::HideView(std::move(onHidden));
}

void DailyTaskPopup::OnClickClose() {
    HideView();
}

// The countdown can run out while the popup is closed, and then there is nothing to hide.
void DailyTaskPopup::OnTimerEnd() {
    if (IsActive()) HideView();
}

void DailyTaskPopup::OnSetRewardClick() {
    DailyTaskManager* manager = DailyTaskManager::Instance();
    // An empty result means nothing was paid, so the popup stays open and unchanged.
    if (manager == nullptr || manager->ClaimGrandReward().empty()) return;
    SetTaskProgress();
    // The grand-reward popup waits in the queue for this one to close.
    HideView();
}

// The row is passed weakly because the animation spans many frames, during which SetView may
// destroy it.
void DailyTaskPopup::ScrollTaskView(dailytask::TaskView& row) {
    StartCoroutine(TaskScaleAnimationRoutine(engine::Weak<dailytask::TaskView>(&row)));
}

engine::Routine DailyTaskPopup::TaskScaleAnimationRoutine(engine::Weak<dailytask::TaskView> row) {
    // An active layout group would pull the row back into its slot while the slide moves it.
    if (engine::VerticalLayoutGroup* layout = _verticalLayout.Get()) layout->SetEnabled(false);
    dailytask::TaskView* leaving = row.Get();
    if (leaving == nullptr) co_return;
    engine::RectTransform* rect = leaving->_rectTransform.Get();
    const engine::Vector2 start = rect != nullptr ? rect->anchoredPosition() : engine::Vector2{};
    // A thousand units left is well past the 420 wide row, so it leaves the list entirely. From x
    // = 0, a curve value of 0.5 puts it at -500.
    const engine::Vector2 end{start.x - 1000.0f, start.y};
    // Progress grows by four per second, so the slide takes about a quarter of a second whatever
    // the frame rate: at 60 frames a second each step is roughly 0.067, about 15 frames.
    for (float i = 0.0f; i < 1.0f; i += 4.0f * engine::Time::DeltaTime()) {
        dailytask::TaskView* moving = row.Get();
        if (moving == nullptr) co_return;
        if (engine::RectTransform* r = moving->_rectTransform.Get())
            r->SetAnchoredPosition(start + (end - start) * moving->scaleAnimationCurve.Evaluate(i));
        if (engine::CanvasGroup* group = moving->_cg.Get())
            group->alpha = 1.0f - moving->colorAnimationCurve.Evaluate(i);
        co_await engine::NextFrame();
    }
    if (dailytask::TaskView* done = row.Get()) {
        // The fade left the row nearly transparent; it must be opaque again before it reappears at
        // the end of the list.
        if (engine::CanvasGroup* group = done->_cg.Get()) group->alpha = 1.0f;
        done->gameObject().SetAsLastSibling();
    }
    // The list is read again from the parent's order; the layout puts the rows back in it.
    std::vector<engine::Weak<dailytask::TaskView>> ordered;
    if (engine::RectTransform* parent = _taskViewParent.Get())
        for (engine::GameObject* child : parent->gameObject().Children())
            if (dailytask::TaskView* shown = child->GetComponent<dailytask::TaskView>())
                ordered.emplace_back(shown);
    _taskViews = ordered;
    if (engine::VerticalLayoutGroup* layout = _verticalLayout.Get()) layout->SetEnabled(true);
}

// Handlers capture the popup weakly, so a button that outlives it does nothing. Positions are
// offsets from the panel's centre, hence the half widths and heights: the close button sits at
// (197, 282) on the 470 by 640 panel.
DailyTaskPopup& DailyTaskPopup::Template(engine::GameObject& canvas, const std::string& title) {
    engine::GameObject& root = PopupBuilder::Root("DailyTaskPopup", canvas);
    DailyTaskPopup& popup = root.AddComponent<DailyTaskPopup>();
    PopupBuilder::Animate(root, popup);
    popup._canvas = canvas.GetComponent<engine::Canvas>();
    engine::Weak<DailyTaskPopup> weak(&popup);
    constexpr float kWidth = 470.0f, kHeight = 640.0f;
    engine::GameObject& panel = PopupBuilder::Panel(root, {kWidth, kHeight});
    PopupBuilder::Label(panel, "Title", title, {0.0f, kHeight / 2.0f - 44.0f}, {360.0f, 52.0f}, 34.0f).bold =
        true;
    PopupBuilder::LabelledButton(panel, "CloseButton", "X", {kWidth / 2.0f - 38.0f, kHeight / 2.0f - 38.0f},
                                 {52.0f, 52.0f}, PopupBuilder::kQuietButtonColour, [weak] {
                                     if (DailyTaskPopup* target = weak.Get()) target->OnClickClose();
                                 });
    engine::Text& time =
        PopupBuilder::Label(panel, "Timer", "", {0.0f, kHeight / 2.0f - 86.0f}, {300.0f, 28.0f}, 20.0f);
    time.raycastTarget = false;
    RemainingTimerClock& clock = time.gameObject().AddComponent<RemainingTimerClock>();
    clock._timerText = &time;
    popup._remainingTimerClock = &clock;

    // The set's gift, its progress and its claim.
    engine::Image& gift = PopupBuilder::Area(panel, "Gift", {-150.0f, 150.0f}, {96.0f, 96.0f})
                              .gameObject()
                              .AddComponent<engine::Image>();
    gift.preserveAspect = true;
    gift.raycastTarget = false;
    popup.giftboxImage = &gift;
    engine::RectTransform& progress =
        PopupBuilder::Area(panel, "SetProgress", {30.0f, 168.0f}, {200.0f, 28.0f});
    popup._progressBarView = &ProgressBarView::Template(progress.gameObject(), 200.0f, 18.0f);
    popup._setRewardButton =
        &PopupBuilder::LabelledButton(panel, "SetRewardButton", "Claim", {30.0f, 122.0f}, {150.0f, 48.0f},
                                      PopupBuilder::kButtonColour, [weak] {
                                          if (DailyTaskPopup* target = weak.Get()) target->OnSetRewardClick();
                                      });

    // The rows, scrolled when more than fit.
    engine::RectTransform& list =
        PopupBuilder::Area(panel, "List", {0.0f, -120.0f}, {popup.rowWidth + 10.0f, 380.0f});
    list.gameObject().AddComponent<engine::RectMask2D>();
    engine::Image& listBack = list.gameObject().AddComponent<engine::Image>();
    listBack.color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    engine::GameObject& content = engine::GameObject::Create("Content", &list.gameObject());
    engine::RectTransform& contentRect = content.AddComponent<engine::RectTransform>();
    // Anchored across the parent's top edge with the pivot at the top, so a size delta of 0 in x
    // means full width, and the height SetView assigns extends downwards.
    contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetSizeDelta({0.0f, 0.0f});
    engine::VerticalLayoutGroup& layout = content.AddComponent<engine::VerticalLayoutGroup>();
    layout.SetSpacing(0.0f);
    layout.SetChildAlignment(engine::TextAnchor::UpperCenter);
    // Control and expansion are off so the rows keep the width and height they were built with,
    // which SetView's height sum relies on.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    popup._verticalLayout = &layout;
    popup._taskViewParent = &contentRect;
    engine::ScrollRect& scroll = list.gameObject().AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    scroll.viewport = &list;
    scroll.content = &contentRect;
    popup._scrollRect = &scroll;
    return popup;
}

}  // namespace game
