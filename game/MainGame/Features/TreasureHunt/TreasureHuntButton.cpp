/*
 * Builds the home button of the hunt and decides what a tap on it opens. Template creates the
 * object hidden and wires the tap, the timer label and the mark; ActiveButton later shows it and
 * sets the mark. Both the mark and the tap ask the handler whether the current set is fully
 * claimed, so they follow the same condition. The parts are held weakly, and a setter whose part
 * is gone does nothing.
 */
#include "game/MainGame/Features/TreasureHunt/TreasureHuntButton.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntEndView.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntHandler.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntPopup.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

// The mark is worked out once per call, so it changes later only through another call here or to
// SetNotificationIconVisibility. Without a handler the mark is off.
void TreasureHuntButton::ActiveButton() {
    ShowButton();
    TreasureHuntHandler* hunt = TreasureHuntHandler::Instance();
    SetNotificationIconVisibility(hunt != nullptr && !hunt->IsAllRewardClaimInCurrentSet());
}

void TreasureHuntButton::SetTimerText(const std::string& text) {
    if (engine::Text* label = _remainingTimeText.Get()) label->SetText(text);
}

void TreasureHuntButton::SetNotificationIconVisibility(bool visible) {
    if (engine::GameObject* mark = _notificationGO.Get()) mark->SetActive(visible);
}

void TreasureHuntButton::OnButtonClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    TreasureHuntHandler* hunt = TreasureHuntHandler::Instance();
    // A finished set returns here even when the end view is not found, so the hunt's popup never
    // opens for it. Without a handler the code goes on to ask for the popup.
    if (hunt != nullptr && hunt->IsAllRewardClaimInCurrentSet()) {
        if (TreasureHuntEndView* end = GameplayUIManager::TryGetView<TreasureHuntEndView>()) end->ShowView();
        return;
    }
    if (TreasureHuntPopup* popup = TreasureHuntHandler::Popup()) popup->ShowViewInQueue();
}

TreasureHuntButton& TreasureHuntButton::Template(engine::GameObject& parent) {
    engine::Button& button =
        PopupBuilder::LabelledButton(parent, "TreasureHuntButton", "", {0.0f, 0.0f}, {104.0f, 104.0f},
                                     engine::Color(0.55f, 0.78f, 0.95f, 1.0f), {});
    engine::GameObject& holder = button.gameObject();
    TreasureHuntButton& hunt = holder.AddComponent<TreasureHuntButton>();
    // The listener captures a weak reference and looks it up at each tap, so a tap after the
    // component is gone does nothing.
    button.onClick.AddListener(&hunt, [weak = engine::Weak<TreasureHuntButton>(&hunt)] {
        if (TreasureHuntButton* target = weak.Get()) target->OnButtonClick();
    });
    engine::Image& icon = PopupBuilder::Area(holder, "Icon", {0.0f, 16.0f}, {56.0f, 56.0f})
                              .gameObject()
                              .AddComponent<engine::Image>();
    icon.SetSprite(engine::SpriteLibrary::Get("Items/L1_GardenChest"));
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    // The button's built-in label is switched off because the timer text below takes its place.
    if (engine::GameObject* label = holder.Find("Label")) label->SetActive(false);
    engine::Text& time = PopupBuilder::Label(holder, "Timer", "", {0.0f, -32.0f}, {100.0f, 28.0f}, 18.0f);
    time.raycastTarget = false;
    hunt._remainingTimeText = &time;
    engine::GameObject& mark = PopupBuilder::Decoration(
        holder, "Notification", {0.78f, 0.78f}, {0.98f, 0.98f}, engine::Color(0.90f, 0.20f, 0.20f, 1.0f));
    hunt._notificationGO = &mark;
    // The object is hidden last, once its parts are wired, and waits for ActiveButton.
    holder.SetActive(false);
    return hunt;
}

}  // namespace game
