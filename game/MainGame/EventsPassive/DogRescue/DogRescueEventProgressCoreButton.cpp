/*
 * Keeps the strip button in step with the running event: CheckNeedToEnable fills it through
 * SetView before ShowView makes it visible, or hides it when no loaded run is under way. ShowView
 * subscribes to the event's timer tick and HideView drops that subscription, so the time label
 * follows the clock while the button is up. SetView and UpdateView read the goal from the event
 * handler, and a reward waiting for its claim takes precedence over the live count. Template wires
 * the widgets as weak references, and the bar and the Go mark lead to the same click handler.
 */
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventProgressCoreButton.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventHandler.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventPlayPopup.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueFigure.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Orders/GameOrdersView.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

// May be called repeatedly while the button is up: the contents are refreshed, and the dog's
// entrance does not replay because ShowView checks whether the button was already shown.
void DogRescueEventProgressCoreButton::CheckNeedToEnable() {
    DogRescueEventHandler* event = DogRescueEventHandler::Instance();
    if (event != nullptr && event->IsLoaded() && event->IsEventStaredButNotEnded()) {
        SetView();
        ShowView();
        return;
    }
    HideView();
}

// Views and rewards are matched by index. Spare views are hidden and rewards beyond the last view
// are not shown: with the one view made by Template, a goal with two rewards displays the first.
void DogRescueEventProgressCoreButton::SetRewards(const std::vector<RewardData>& rewards) {
    for (std::size_t i = 0; i < rewardViews.size(); ++i) {
        RewardItemView* view = rewardViews[i].Get();
        if (view == nullptr) continue;
        if (i < rewards.size()) {
            view->SetReward(rewards[i], true);
        } else {
            view->HideView();
        }
    }
}

// Sets the bar at once, without counting up, and leaves the old contents in place when there is no
// goal or no bar.
void DogRescueEventProgressCoreButton::SetView() {
    DogRescueEventHandler* event = DogRescueEventHandler::Instance();
    const DogRescueEventGoalData* goal = event != nullptr ? event->GetShownEventGoalData() : nullptr;
    FillBar* bar = _progressFillbar.Get();
    if (goal == nullptr || bar == nullptr) return;
    SetRewards(goal->rewardDatas);
    // While a claim waits, the bar is given the goal as its own progress: a goalCount of 20 shows
    // 20 of 20, whatever ActualProgress returns.
    if (event->IsRewardRemaining()) {
        ActiveGoButton(true);
        bar->SetFillValue(_progressText.Get(), goal->goalCount, goal->goalCount);
        return;
    }
    ActiveGoButton(false);
    bar->SetFillValue(_progressText.Get(), event->ActualProgress(), goal->goalCount);
}

// The arguments hold only while no claim waits. UpdateView(3, 30) with a completed level of 20
// still unclaimed fills the bar to 20 of 20. The Go mark is not touched here; SetView sets it.
void DogRescueEventProgressCoreButton::UpdateView(int progress, int goal) {
    DogRescueEventHandler* event = DogRescueEventHandler::Instance();
    FillBar* bar = _progressFillbar.Get();
    if (event == nullptr || bar == nullptr) return;
    if (event->IsRewardRemaining()) {
        if (const DogRescueEventGoalData* waiting = event->GetShownEventGoalData()) {
            goal = waiting->goalCount;
            progress = goal;
        }
    }
    if (const DogRescueEventGoalData* shown = event->GetShownEventGoalData()) SetRewards(shown->rewardDatas);
    // Nobody can watch a count-up on a hidden button, so the value is set directly.
    // activeInHierarchy also covers a button that is switched on under a hidden parent.
    if (!gameObject().activeInHierarchy()) {
        bar->SetFillValue(_progressText.Get(), progress, goal);
        return;
    }
    bar->StartFillValue(_progressText.Get(), progress, goal, {});
}

void DogRescueEventProgressCoreButton::SetTimerText(const std::string& text) {
    if (engine::Text* label = _remainingTimerText.Get()) label->SetText(text);
}

void DogRescueEventProgressCoreButton::ShowView() {
    DogRescueEventHandler* event = DogRescueEventHandler::Instance();
    if (event != nullptr) {
        // The tick callback holds a weak reference, so a tick that arrives after the button is
        // destroyed does nothing.
        engine::Weak<DogRescueEventProgressCoreButton> weak(this);
        tick_ = event->SubscribeTimerTick([weak](const std::string& text) {
            if (DogRescueEventProgressCoreButton* button = weak.Get()) button->SetTimerText(text);
        });
        // Fills the label now, so it does not stand empty or out of date until the next tick.
        SetTimerText(event->GetEndTimeString());
    }
    // Must be read before the activation below, which changes the state it reports.
    const bool wasShown = IsShown();
    if (CoreLayoutElement* element = layoutElement.Get()) {
        element->SetActive(true);
    } else {
        gameObject().SetActive(true);
    }
    if (!wasShown)
        if (CustomerRigAnimation* dog = _dogRigAnimation.Get())
            dog->PlayAnimation(CustomerExpression::InAnimation);
}

// Unsubscribing is a static call, so it needs no event handler instance and also works once the
// event is gone.
void DogRescueEventProgressCoreButton::HideView() {
    DogRescueEventHandler::UnSubscribeTimerTick(tick_);
    if (CoreLayoutElement* element = layoutElement.Get()) {
        element->SetActive(false);
    } else {
        gameObject().SetActive(false);
    }
}

// Reports the button's own flag: it stays true while a parent of the button is hidden.
bool DogRescueEventProgressCoreButton::IsShown() const {
    return gameObject().activeSelf();
}

// Turning the mark on also resets the orders view's scroll. Turning it off leaves the scroll where
// the player has it.
void DogRescueEventProgressCoreButton::ActiveGoButton(bool on) {
    if (engine::GameObject* go = _goButton.Get()) go->SetActive(on);
    if (engine::GameObject* glow = _glowImageGO.Get()) glow->SetActive(on);
    if (!on) return;
    if (GameOrdersView* orders = CoreUIManager::GetView<GameOrdersView>()) orders->SetScrollToReset();
}

// A waiting reward comes first, and the popup opens only on a tap that finds nothing to claim.
void DogRescueEventProgressCoreButton::OnProgressBarClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    DogRescueEventHandler* event = DogRescueEventHandler::Instance();
    if (event != nullptr && event->IsRewardRemaining()) {
        event->ClaimRemainingReward({});
    } else if (DogRescueEventPlayPopup* popup = DogRescueEventHandler::PlayPopup()) {
        popup->ShowView();
    }
    // Clears the mark after either outcome; the next SetView turns it on again if a reward still
    // waits.
    ActiveGoButton(false);
}

DogRescueEventProgressCoreButton& DogRescueEventProgressCoreButton::Template(
    engine::RectTransform& sideStrip, const engine::Template* dogFigure) {
    engine::GameObject& root =
        engine::GameObject::Create("DogRescueEventProgressCoreButton", &sideStrip.gameObject());
    // Switched off before any component is added, so the half-built button is not seen;
    // CheckNeedToEnable decides later whether it appears.
    root.SetActive(false);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({76.0f, 118.0f});
    DogRescueEventProgressCoreButton& view = root.AddComponent<DogRescueEventProgressCoreButton>();
    engine::Weak<DogRescueEventProgressCoreButton> weak(&view);
    view._glowImageGO =
        &PopupBuilder::Decoration(root, "Glow", {-0.08f, -0.06f}, {1.08f, 1.06f}, {0.55f, 0.80f, 1.0f, 0.5f});
    engine::Button& button =
        PopupBuilder::LabelledButton(root, "ProgressButton", "", {0.0f, 0.0f}, {74.0f, 116.0f},
                                     engine::Color(0.84f, 0.92f, 0.99f, 1.0f), [weak] {
                                         if (DogRescueEventProgressCoreButton* target = weak.Get())
                                             target->OnProgressBarClick();
                                     });
    engine::GameObject& face = button.gameObject();
    // The dog on top; the tokens land on it.
    engine::GameObject& dogPlace = engine::GameObject::Create("Dog", &face);
    engine::RectTransform& dogRect = dogPlace.AddComponent<engine::RectTransform>();
    dogRect.SetSizeDelta({48.0f, 48.0f});
    dogRect.SetAnchoredPosition({-8.0f, 30.0f});
    view._dogRigAnimation = DogRescueFigure::Place(dogPlace, dogFigure);
    RewardTargetLocation& target = dogPlace.AddComponent<RewardTargetLocation>();
    target.id = ComponentId("DogRescue");
    view.rewardTargetLocation = &target;
    // The shown goal's first reward, small, beside the dog.
    view.rewardViews.emplace_back(&RewardItemView::Icon(face, "Reward", {30.0f, 30.0f}, {24.0f, 44.0f}));
    view._progressFillbar = &FillBar::Template(face, "Track", {0.08f, 0.34f}, {0.92f, 0.46f},
                                               engine::Color(0.78f, 0.84f, 0.90f, 1.0f),
                                               engine::Color(0.30f, 0.58f, 0.90f, 1.0f));
    engine::Text& count = PopupBuilder::Label(face, "Progress", "0/0", {0.0f, -4.0f}, {74.0f, 24.0f}, 16.0f);
    // The label lies over the button, so it must not catch the taps meant for it. The timer label
    // is treated alike.
    count.raycastTarget = false;
    view._progressText = &count;
    engine::Text& time = PopupBuilder::FittedLabel(face, "Timer", "", {0.0f, -30.0f}, {74.0f, 22.0f}, 13.0f);
    time.raycastTarget = false;
    view._remainingTimerText = &time;
    // A button of its own inside the larger one, so a tap on the mark needs its own callback. It
    // starts hidden until ActiveGoButton turns it on.
    engine::Button& go = PopupBuilder::LabelledButton(
        face, "GoButton", "Go", {20.0f, 46.0f}, {40.0f, 26.0f}, PopupBuilder::kButtonColour, [weak] {
            if (DogRescueEventProgressCoreButton* target = weak.Get()) target->OnGoButtonClick();
        });
    go.gameObject().SetActive(false);
    view._goButton = &go.gameObject();
    view.layoutElement = &root.AddComponent<CoreLayoutElement>();
    return view;
}

}  // namespace game
