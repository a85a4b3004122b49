/*
 * Shows the time left, the current goal's progress and the ladder of rewards, all read from the
 * event handler and never written back. ShowView either queues a closed popup or refreshes an open
 * one; OnOpenResponseReceived fills the data before the base class shows the view. Between
 * openings only the timer text follows the handler, through its tick. Template builds the parts
 * and stores the references that the fill methods rely on.
 */
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventPlayPopup.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventHandler.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

// Subscribes once for the popup's life. Without a handler it returns with no retry, though SetView
// still writes the time at each opening. The text is also set here directly, because the first
// tick may be up to a second away.
void DogRescueEventPlayPopup::Awake() {
    BaseView::Awake();
    DogRescueEventHandler* event = DogRescueEventHandler::Instance();
    if (event == nullptr) return;
    engine::Weak<DogRescueEventPlayPopup> weak(this);
    tick_ = event->SubscribeTimerTick([weak](const std::string& text) {
        if (DogRescueEventPlayPopup* popup = weak.Get()) popup->SetTimerText(text);
    });
    SetTimerText(event->GetEndTimeString());
}

// Runs at each enabling, so the pop-in replays on every opening. The figure is the dog holder's
// first child and may be missing, in which case only the info part is animated. Scales drop to
// zero before PopIn starts, so a part does not stand at the full size left from the last opening.
void DogRescueEventPlayPopup::OnEnable() {
    BaseView::OnEnable();
    engine::GameObject* dog = _dogAnimation.Get();
    engine::GameObject* figure = dog != nullptr && dog->childCount() > 0 ? dog->GetChild(0) : nullptr;
    for (engine::GameObject* part : {_infoPopup.Get(), figure}) {
        if (part == nullptr) continue;
        part->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
        StartCoroutine(DogRescuePopupParts::PopIn(engine::Weak<engine::GameObject>(part)));
    }
}

void DogRescueEventPlayPopup::SetTimerText(const std::string& text) {
    if (engine::Text* label = _remainingTimerText.Get()) label->SetText(text);
}

// An open popup is refreshed in place rather than queued a second time behind itself.
void DogRescueEventPlayPopup::ShowView() {
    if (IsActive()) {
        OnOpenResponseReceived();
        return;
    }
    ShowViewInQueue();
}

void DogRescueEventPlayPopup::OnOpenResponseReceived() {
    SetView();
    BaseView::ShowView();
}

void DogRescueEventPlayPopup::SetView() {
    if (DogRescueEventHandler* event = DogRescueEventHandler::Instance())
        SetTimerText(event->GetEndTimeString());
    SetCurrentProgressViewData();
    SetAllRewardProgressViewData();
}

// Uses the level being filled now, while the ladder below goes by currentRewardIndex. The two can
// differ when a level is complete but its reward is still unclaimed.
void DogRescueEventPlayPopup::SetCurrentProgressViewData() {
    DogRescueEventHandler* event = DogRescueEventHandler::Instance();
    const DogRescueEventGoalData* goal = event != nullptr ? event->GetCurrentEventGoalData() : nullptr;
    if (goal == nullptr) return;
    DogRescuePopupParts::FillGoal(goalRow, goal->rewardDatas, event->ActualProgress(), goal->goalCount);
}

void DogRescueEventPlayPopup::SetAllRewardProgressViewData() {
    DogRescueEventHandler* event = DogRescueEventHandler::Instance();
    const DogRescueEventGoalDataSO* set =
        event != nullptr ? event->CurrentDogRescueEventGoalDataSO() : nullptr;
    if (set == nullptr) return;
    const int slots = static_cast<int>(rewardSlotViews.size());
    // Slots beyond the last level repeat that level's rewards: with 5 levels and 7 slots, slots 5
    // and 6 both read level 4.
    for (int k = 0; k < slots; ++k)
        if (RewardSlotView* slot = rewardSlotViews[static_cast<std::size_t>(k)].Get())
            slot->SetRewardsSprite(set->GetEventGoalData(std::min(k, set->Count() - 1)).rewardDatas);
    // Slots below the index get true and the slot at the index gets false; later ones are not
    // touched. With index 2, slots 0 and 1 get true and slot 2 gets false. The check against slots
    // matters once the index reaches the slot count: with 5 slots and index 5, all five get true
    // and no sixth is read.
    const int index = event->EventProgressData().currentRewardIndex;
    for (int k = 0; k <= index && k < slots; ++k)
        if (RewardSlotView* slot = rewardSlotViews[static_cast<std::size_t>(k)].Get())
            slot->SetRewardStatus(k < index);
}

void DogRescueEventPlayPopup::OnInfoButtonClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    if (EventInfoPopup* info = _dogRescueEventInfoPopup.Get()) info->ShowView();
}

void DogRescueEventPlayPopup::OnCloseButtonClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    HideView();
}

// Starts the board, its music and the click sound only when core gameplay is not already active.
// Opened over the board, the button just closes the popup, so the running game is not started
// again.
void DogRescueEventPlayPopup::OnMergeButtonClick() {
    if (!GameManager::IsCoreGameplayActive()) {
        if (GameManager* game = GameManager::Instance()) game->StartCoreGameplay();
        if (SoundHandler* sound = SoundHandler::Instance()) {
            sound->PlayCoreBackgroundMusic();
            sound->PlaySound(SoundType::ButtonClick);
        }
    }
    HideView();
}

DogRescueEventPlayPopup& DogRescueEventPlayPopup::Template(engine::GameObject& canvas,
                                                           const engine::Template* dogFigure) {
    engine::GameObject& root = PopupBuilder::Root("DogRescueEventPlayPopup", canvas);
    DogRescueEventPlayPopup& view = root.AddComponent<DogRescueEventPlayPopup>();
    PopupBuilder::Animate(root, view);
    engine::Weak<DogRescueEventPlayPopup> weak(&view);
    // Turns a member function into a button callback. The closure holds the popup weakly and looks
    // it up at each click, so a click after the popup is gone does nothing.
    auto call = [weak](void (DogRescueEventPlayPopup::*action)()) {
        return [weak, action] {
            if (DogRescueEventPlayPopup* target = weak.Get()) (target->*action)();
        };
    };
    engine::GameObject& panel = PopupBuilder::Panel(root, {500.0f, 720.0f});
    if (engine::RectTransform* panelRect = panel.GetComponent<engine::RectTransform>())
        panelRect->SetAnchoredPosition({0.0f, -40.0f});  // clear of the wallet strip
    PopupBuilder::Label(panel, "Title", "Dog Rescue", {0.0f, 315.0f}, {380.0f, 56.0f}, 40.0f).bold = true;
    view._remainingTimerText =
        &PopupBuilder::Label(panel, "Timer", "", {0.0f, 270.0f}, {300.0f, 34.0f}, 24.0f);
    PopupBuilder::LabelledButton(panel, "InfoButton", "i", {-205.0f, 315.0f}, {56.0f, 56.0f},
                                 PopupBuilder::kQuietButtonColour,
                                 call(&DogRescueEventPlayPopup::OnInfoButtonClick));
    PopupBuilder::LabelledButton(panel, "CloseButton", "X", {205.0f, 315.0f}, {56.0f, 56.0f},
                                 PopupBuilder::kQuietButtonColour,
                                 call(&DogRescueEventPlayPopup::OnCloseButtonClick));
    // BuildDog also receives _infoPopup, the part that OnEnable pops in together with the figure.
    view._dogAnimation = &DogRescuePopupParts::BuildDog(
        panel, 150.0f, dogFigure, "Serve orders to find tokens and help me rescue my friends!",
        view._infoPopup);
    view.goalRow = DogRescuePopupParts::BuildGoalRow(panel, 0.0f);
    view.rewardSlotViews = DogRescuePopupParts::BuildLadder(panel, -140.0f);
    PopupBuilder::LabelledButton(panel, "MergeButton", "Merge", {0.0f, -290.0f}, {220.0f, 72.0f},
                                 PopupBuilder::kButtonColour,
                                 call(&DogRescueEventPlayPopup::OnMergeButtonClick));
    return view;
}

}  // namespace game
