/*
 * Shows the result of a finished Dog Rescue run and, once closed, lets the event handler renew it.
 * Template builds the widgets and stores references to them in the view; when the popup queue lets
 * it open, the view is filled from the handler's record and goal set and then shown. The view
 * keeps no run state of its own, so SetView reads the handler afresh and leaves the widgets as
 * they are when there is no handler or no goal set.
 */
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventEndPopup.h"

#include <algorithm>

#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventHandler.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void DogRescueEventEndPopup::OnEnable() {
    BaseView::OnEnable();
    for (engine::GameObject* part : {_infoPopup.Get(), _dogAnimation.Get()}) {
        if (part == nullptr) continue;
        // Scaled to nothing before the coroutine starts, so the part is not seen at full size
        // ahead of its pop-in.
        part->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
        StartCoroutine(DogRescuePopupParts::PopIn(engine::Weak<engine::GameObject>(part)));
    }
}

void DogRescueEventEndPopup::OnOpenResponseReceived() {
    SetView();
    BaseView::ShowView();
}

void DogRescueEventEndPopup::SetView() {
    SetCurrentProgressView();
    SetAllRewardProgressView();
}

void DogRescueEventEndPopup::SetCurrentProgressView() {
    DogRescueEventHandler* event = DogRescueEventHandler::Instance();
    const DogRescueEventGoalDataSO* set =
        event != nullptr ? event->CurrentDogRescueEventGoalDataSO() : nullptr;
    if (set == nullptr) return;
    const DogRescueEventProgressData& record = event->EventProgressData();
    engine::Text* message = _messageBoxText.Get();
    if (record.isEventComplete) {
        if (message != nullptr) message->SetText(kCompleteMessage);
        // A completed run has moved currentLevel past the last level and reset actualProgress to
        // 0, so the row is filled from the last level as full: with a last goal of 40 it gets 40
        // of 40, not 0 of 40.
        const DogRescueEventGoalData& last = set->GetLastEventGoalData();
        DogRescuePopupParts::FillGoal(goalRow, last.rewardDatas, last.goalCount, last.goalCount);
        return;
    }
    if (message != nullptr) message->SetText(kUncompleteMessage);
    const DogRescueEventGoalData& current = set->GetEventGoalData(record.currentLevel);
    DogRescuePopupParts::FillGoal(goalRow, current.rewardDatas, record.actualProgress, current.goalCount);
}

void DogRescueEventEndPopup::SetAllRewardProgressView() {
    DogRescueEventHandler* event = DogRescueEventHandler::Instance();
    const DogRescueEventGoalDataSO* set =
        event != nullptr ? event->CurrentDogRescueEventGoalDataSO() : nullptr;
    if (set == nullptr) return;
    const int index = event->EventProgressData().currentRewardIndex;
    for (std::size_t k = 0; k < rewardSlotViews.size(); ++k) {
        RewardSlotView* slot = rewardSlotViews[k].Get();
        if (slot == nullptr) continue;
        const int level = static_cast<int>(k);
        // The ladder can have more slots than the set has levels, so the index is held at the last
        // one: with three levels, slots 3 and 4 would repeat the rewards of level 2.
        slot->SetRewardsSprite(set->GetEventGoalData(std::min(level, set->Count() - 1)).rewardDatas);
        // currentRewardIndex counts the claimed levels: at 2, slots 0 and 1 get true and the rest
        // false.
        slot->SetBarSprite(level < index);
    }
}

void DogRescueEventEndPopup::OnCloseButtonClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    // ResetEvent runs from the hide callback, which looks the handler up at that time instead of
    // holding a pointer to it.
    HideView([] {
        if (DogRescueEventHandler* event = DogRescueEventHandler::Instance()) event->ResetEvent();
    });
}

void DogRescueEventEndPopup::OnInfoButtonClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    if (EventInfoPopup* info = _dogRescueEventInfoPopup.Get()) info->ShowView();
}

DogRescueEventEndPopup& DogRescueEventEndPopup::Template(engine::GameObject& canvas,
                                                         const engine::Template* dogFigure) {
    engine::GameObject& root = PopupBuilder::Root("DogRescueEventEndPopup", canvas);
    DogRescueEventEndPopup& view = root.AddComponent<DogRescueEventEndPopup>();
    PopupBuilder::Animate(root, view);
    engine::Weak<DogRescueEventEndPopup> weak(&view);
    // Turns a member function into a button action that does nothing once the view is gone.
    auto call = [weak](void (DogRescueEventEndPopup::*action)()) {
        return [weak, action] {
            if (DogRescueEventEndPopup* target = weak.Get()) (target->*action)();
        };
    };
    engine::GameObject& panel = PopupBuilder::Panel(root, {500.0f, 680.0f});
    if (engine::RectTransform* panelRect = panel.GetComponent<engine::RectTransform>())
        panelRect->SetAnchoredPosition({0.0f, -40.0f});
    PopupBuilder::Label(panel, "Title", "Dog Rescue", {0.0f, 295.0f}, {380.0f, 56.0f}, 40.0f).bold = true;
    PopupBuilder::LabelledButton(panel, "InfoButton", "i", {-205.0f, 295.0f}, {56.0f, 56.0f},
                                 PopupBuilder::kQuietButtonColour,
                                 call(&DogRescueEventEndPopup::OnInfoButtonClick));
    PopupBuilder::LabelledButton(panel, "CloseButton", "X", {205.0f, 295.0f}, {56.0f, 56.0f},
                                 PopupBuilder::kQuietButtonColour,
                                 call(&DogRescueEventEndPopup::OnCloseButtonClick));
    // BuildDog has to come before the message lookup: it is given _infoPopup to fill, and the
    // bubble's Text is found through it.
    view._dogAnimation = &DogRescuePopupParts::BuildDog(panel, 150.0f, dogFigure, "", view._infoPopup);
    if (engine::GameObject* bubble = view._infoPopup.Get())
        if (engine::GameObject* text = bubble->Find("Text"))
            view._messageBoxText = text->GetComponent<engine::Text>();
    view.goalRow = DogRescuePopupParts::BuildGoalRow(panel, 0.0f);
    view.rewardSlotViews = DogRescuePopupParts::BuildLadder(panel, -140.0f);
    PopupBuilder::LabelledButton(panel, "OkButton", "OK", {0.0f, -270.0f}, {220.0f, 72.0f},
                                 PopupBuilder::kButtonColour,
                                 call(&DogRescueEventEndPopup::OnCloseButtonClick));
    return view;
}

}  // namespace game
