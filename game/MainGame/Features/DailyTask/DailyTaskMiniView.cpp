/*
 * Drives the small daily-task widget on the board. OnEnable decides whether it may stay visible;
 * SetView subscribes to the current set, starts the countdown, picks the gift picture and chooses
 * one of three looks: running, completed or next-in. From then on the set's events refresh single
 * parts, and the manager's onSetRebuilt makes the widget start over on the new set. Taps lead to
 * the popup or to the manager's claim, and OnDisable drops the subscriptions. Template builds the
 * object tree that these methods switch on and off.
 */
#include "game/MainGame/Features/DailyTask/DailyTaskMiniView.h"

#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "game/MainGame/Features/DailyTask/DailyTaskManager.h"
#include "game/MainGame/Features/DailyTask/DailyTaskPopup.h"
#include "game/MainGame/Features/DailyTask/DailyTaskSet.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {
namespace {

// The swing goes -14, 12, -8, 4 degrees and is over in 0.6 s. No transition leads back to Idle, so
// the last key has to be 0 for the box to come to rest upright.
constexpr const char* kWobbleController = R"({
  "clips": [
    {"name": "Idle", "length": 1, "loop": true, "tracks": [
      {"path": "", "property": "LocalEulerZ", "keys": [[0, 0], [1, 0]]}]},
    {"name": "Wobble", "length": 0.6, "loop": false, "tracks": [
      {"path": "", "property": "LocalEulerZ", "interpolation": "Smooth",
       "keys": [[0, 0], [0.1, -14], [0.25, 12], [0.4, -8], [0.5, 4], [0.6, 0]]}]}
  ],
  "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Wobble", "clip": "Wobble"}],
  "defaultState": "Idle"
})";

void Show(const engine::Weak<engine::GameObject>& part, bool on) {
    if (engine::GameObject* object = part.Get()) object->SetActive(on);
}

}  // namespace

void DailyTaskMiniView::OnEnable() {
    DailyTaskManager* manager = DailyTaskManager::Instance();
    std::shared_ptr<DailyTaskSet> set = manager != nullptr ? manager->GetDailyTaskSet() : nullptr;
    // A set whose tasks are all claimed keeps the widget up; otherwise the set's own IsNeedToShow
    // decides.
    if (manager != nullptr && manager->IsSystemActive() && set != nullptr &&
        (set->AreAllTaskClaimed() || set->IsNeedToShow())) {
        SetView();
        return;
    }
    Deactivate();
}

// A hidden widget follows nothing; the next SetView subscribes afresh to whatever set is current
// then.
void DailyTaskMiniView::OnDisable() {
    Unregister();
}

// Runs at the start of each SetView, so the flag keeps handlers from being added twice. Without a
// set the flag stays false and the next SetView tries again.
void DailyTaskMiniView::Register() {
    if (hasUpdateRegistered) return;
    DailyTaskManager* manager = DailyTaskManager::Instance();
    std::shared_ptr<DailyTaskSet> set = manager != nullptr ? manager->GetDailyTaskSet() : nullptr;
    if (set == nullptr) return;
    // Held weakly: the methods below lock it and cope with a set that is gone.
    _dailyTaskSet = set;
    engine::Weak<DailyTaskMiniView> weak(this);
    subscriptions_.push_back(set->onSetComplete.Add([weak] {
        if (DailyTaskMiniView* view = weak.Get()) view->ApplyLook(Look::Completed);
    }));
    subscriptions_.push_back(set->onTaskComplete.Add([weak](const TaskPlayerData&) {
        if (DailyTaskMiniView* view = weak.Get()) view->SetTaskProgress();
    }));
    subscriptions_.push_back(set->onTaskStateChanged.Add([weak] {
        if (DailyTaskMiniView* view = weak.Get()) view->SetUnClaimTaskCount();
    }));
    // A day rolled while the widget shows: it follows the new set in its running look.
    subscriptions_.push_back(manager->onSetRebuilt.Add([weak] {
        // The pointer is taken into a local first, because Unregister drops the very subscription
        // this call came through. Unregister must precede SetView, or Register would find its flag
        // set and stay on the old set.
        DailyTaskMiniView* view = weak.Get();
        if (view == nullptr || !view->gameObject().activeInHierarchy()) return;
        view->Unregister();
        view->SetView();
    }));
    hasUpdateRegistered = true;
}

void DailyTaskMiniView::Unregister() {
    subscriptions_.clear();
    _dailyTaskSet.reset();
    hasUpdateRegistered = false;
}

// Register comes first, since the steps after it read _dailyTaskSet.
void DailyTaskMiniView::SetView() {
    Register();
    SetUnClaimTaskCount();
    DailyTaskManager* manager = DailyTaskManager::Instance();
    if (RemainingTimerClock* clock = _remainingTimerClock.Get(); clock != nullptr && manager != nullptr) {
        engine::Weak<DailyTaskMiniView> weak(this);
        // Aims at the midnight that ends the set's day; after a rebuild the widget comes through
        // here again and gets the new end time.
        clock->StartTimer(manager->EndTime(), [weak] {
            if (DailyTaskMiniView* view = weak.Get()) view->OnTimerOver();
        });
        clock->ForceStartTimer();
    }
    const DailyTaskSetData* data = manager != nullptr ? manager->CurrentTaskSet() : nullptr;
    if (engine::Image* gift = giftImage.Get(); gift != nullptr && data != nullptr)
        gift->SetSprite(engine::SpriteLibrary::Get(data->giftboxSprite));
    RefreshLook();
}

// Works the look out from the set's state rather than from the last event: no set or unfinished
// tasks give running, all done and claimed gives next-in, all done and unclaimed gives completed.
void DailyTaskMiniView::RefreshLook() {
    SetTaskProgress();
    std::shared_ptr<DailyTaskSet> set = _dailyTaskSet.lock();
    if (set == nullptr || !set->AreAllTaskComplete()) {
        ApplyLook(Look::Running);
    } else if (set->IsClaimed()) {
        ApplyLook(Look::NextIn);
    } else {
        ApplyLook(Look::Completed);
    }
}

void DailyTaskMiniView::SetTaskProgress() {
    std::shared_ptr<DailyTaskSet> set = _dailyTaskSet.lock();
    if (ProgressBarView* bar = _progressBarView.Get(); bar != nullptr && set != nullptr)
        bar->SetProgress(set->GetCompletedTaskCount(), set->GetTotalTaskCount());
}

// The badge needs both a count above 0 and the running look; its text is written even while it is
// hidden.
void DailyTaskMiniView::SetUnClaimTaskCount() {
    std::shared_ptr<DailyTaskSet> set = _dailyTaskSet.lock();
    const int count = set != nullptr ? set->GetUnClaimedRewardCount() : 0;
    if (engine::Text* text = _unClaimTaskCountText.Get()) text->SetText(std::to_string(count));
    Show(_unClaimTaskCountGO, count > 0 && look_ == Look::Running);
}

// One of the three state objects is on afterwards. The timer goes with running and next-in; in the
// completed look the claim button, 44 high and centred at -22, takes up the timer's place around
// -34.
void DailyTaskMiniView::ApplyLook(Look look) {
    look_ = look;
    Show(runningState, look == Look::Running);
    Show(completedState, look == Look::Completed);
    Show(nextInState, look == Look::NextIn);
    Show(_timerGO, look != Look::Completed);
    if (look != Look::Running) Show(_unClaimTaskCountGO, false);
}

void DailyTaskMiniView::ShowView() {
    if (CoreLayoutElement* element = layoutElement.Get()) {
        element->SetActive(true);
    } else {
        gameObject().SetActive(true);
    }
}

void DailyTaskMiniView::Deactivate() {
    if (CoreLayoutElement* element = layoutElement.Get(); element != nullptr && gameObject().activeSelf()) {
        element->SetActive(false);
    } else {
        gameObject().SetActive(false);
    }
}

void DailyTaskMiniView::Activate() {
    SetView();
    ShowView();
}

void DailyTaskMiniView::WobbleGiftBox() {
    if (engine::Animator* wobble = wobbleAnimator.Get()) wobble->Play(wobbleAnimationString);
}

// The trail aims at the gift picture, which carries the animator, or at the widget itself if there
// is none.
engine::Vector3 DailyTaskMiniView::WobbleTarget() const {
    engine::Animator* wobble = wobbleAnimator.Get();
    return wobble != nullptr ? wobble->transform().position() : transform().position();
}

void DailyTaskMiniView::OnClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    DailyTaskPopup* popup = DailyTaskManager::Popup();
    std::shared_ptr<DailyTaskSet> set = _dailyTaskSet.lock();
    if (popup == nullptr || set == nullptr) return;
    // The popup may still hold an earlier set, because the manager hands it a new one only while
    // the board is open.
    if (!popup->Shows(set)) popup->SetView(set);
    popup->ShowView();
}

void DailyTaskMiniView::OnClaimClick() {
    engine::Log::Info("claim click");
    DailyTaskManager* manager = DailyTaskManager::Instance();
    // The manager decides and pays; an empty list is a refusal and leaves the look as it was.
    if (manager == nullptr || manager->ClaimGrandReward().empty()) return;
    ApplyLook(Look::NextIn);
}

void DailyTaskMiniView::OnTimerOver() {
    // Set before Initialize: a day's roll there raises onSetRebuilt, which gives the widget the
    // new set's look, and in the other order next-in would cover it.
    ApplyLook(Look::NextIn);
    if (DailyTaskManager* manager = DailyTaskManager::Instance()) manager->Initialize();
}

DailyTaskMiniView& DailyTaskMiniView::Template(engine::RectTransform& sideStrip) {
    engine::GameObject& root = engine::GameObject::Create("DailyTaskMiniView", &sideStrip.gameObject());
    // Switched off before the component is added, so OnEnable does not run while the fields are
    // still empty; ShowView turns the widget on later.
    root.SetActive(false);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({80.0f, 118.0f});
    DailyTaskMiniView& view = root.AddComponent<DailyTaskMiniView>();
    engine::Weak<DailyTaskMiniView> weak(&view);
    engine::Button& button = PopupBuilder::LabelledButton(root, "Button", "", {0.0f, 0.0f}, {78.0f, 116.0f},
                                                          engine::Color(0.99f, 0.93f, 0.78f, 1.0f), [weak] {
                                                              if (DailyTaskMiniView* target = weak.Get())
                                                                  target->OnClick();
                                                          });
    engine::GameObject& face = button.gameObject();
    engine::RectTransform& giftRect = PopupBuilder::Area(face, "Gift", {0.0f, 30.0f}, {50.0f, 50.0f});
    engine::Image& gift = giftRect.gameObject().AddComponent<engine::Image>();
    // A first picture; SetView replaces it with the current set's giftboxSprite.
    gift.SetSprite(engine::SpriteLibrary::Get("Items/L1_GiftCrate"));
    gift.preserveAspect = true;
    // Lets a tap on the picture reach the button behind it.
    gift.raycastTarget = false;
    view.giftImage = &gift;
    engine::Animator& wobble = giftRect.gameObject().AddComponent<engine::Animator>();
    wobble.controller = engine::AnimatorController::FromJson(kWobbleController, "DailyTaskWobble");
    view.wobbleAnimator = &wobble;

    // The running, completed and next-in parts share the middle of the face, so ApplyLook shows
    // one at a time; running is the one left on here.
    engine::RectTransform& running = PopupBuilder::Area(face, "Running", {0.0f, -6.0f}, {70.0f, 22.0f});
    view._progressBarView = &ProgressBarView::Template(running.gameObject(), 70.0f, 15.0f);
    view.runningState = &running.gameObject();

    engine::RectTransform& completed = PopupBuilder::Area(face, "Completed", {0.0f, -22.0f}, {74.0f, 52.0f});
    // Lies on the face button with a handler of its own, so a tap here claims instead of opening
    // the popup.
    engine::Button& claim =
        PopupBuilder::LabelledButton(completed.gameObject(), "Claim", "Claim", {0.0f, 0.0f}, {72.0f, 44.0f},
                                     PopupBuilder::kButtonColour, [weak] {
                                         if (DailyTaskMiniView* target = weak.Get()) target->OnClaimClick();
                                     });
    if (engine::Text* label = claim.gameObject().GetComponentInChildren<engine::Text>())
        label->SetFontSize(18.0f);
    completed.gameObject().SetActive(false);
    view.completedState = &completed.gameObject();

    engine::Text& nextIn =
        PopupBuilder::Label(face, "NextIn", "Next in", {0.0f, -6.0f}, {76.0f, 22.0f}, 14.0f);
    nextIn.raycastTarget = false;
    nextIn.gameObject().SetActive(false);
    view.nextInState = &nextIn.gameObject();

    // Starts without text; the clock added below writes the remaining time into it once SetView
    // starts it.
    engine::Text& time = PopupBuilder::Label(face, "Timer", "", {0.0f, -34.0f}, {78.0f, 22.0f}, 13.0f);
    time.raycastTarget = false;
    RemainingTimerClock& clock = time.gameObject().AddComponent<RemainingTimerClock>();
    clock._timerText = &time;
    view._remainingTimerClock = &clock;
    view._timerGO = &time.gameObject();

    // Placed by fractions of the face, 0.72 to 1.02 across and 0.80 to 1.02 up, so it hangs
    // slightly over the top right corner.
    engine::GameObject& badge = PopupBuilder::Decoration(face, "Badge", {0.72f, 0.80f}, {1.02f, 1.02f},
                                                         engine::Color(0.90f, 0.20f, 0.20f, 1.0f));
    view._unClaimTaskCountText = &PopupBuilder::AnchoredLabel(badge, "Count", "0", {0.0f, 0.0f}, {1.0f, 1.0f},
                                                              14.0f, engine::Color::White());
    view._unClaimTaskCountGO = &badge;
    // With this in place ShowView switches the widget on through the layout element instead of
    // calling SetActive on the object.
    view.layoutElement = &root.AddComponent<CoreLayoutElement>();
    return view;
}

}  // namespace game
