/*
 * Builds and runs a popup with two cards, of which one is shown at a time. Template makes the
 * object tree and fills the card handles, the Show methods switch the cards and open the view, and
 * HidePopup plays the closing clip before HideView. The OK button calls HidePopup, so the player's
 * close takes the animated way.
 */
#include "game/MainGame/Tutorial/HowToProducePopUp.h"

#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/FX/AnimationHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void HowToProducePopUp::ShowCabinateCard() {
    // Both cards are set on every call, because the popup may last have been opened on the other
    // one and Template switches neither off.
    if (engine::GameObject* card = cabinateView.Get()) card->SetActive(true);
    if (engine::GameObject* card = KitchenEquipmentsView.Get()) card->SetActive(false);
    ShowView();
}

void HowToProducePopUp::ShowKitchenEquipmentsCard() {
    if (engine::GameObject* card = KitchenEquipmentsView.Get()) card->SetActive(true);
    if (engine::GameObject* card = cabinateView.Get()) card->SetActive(false);
    ShowView();
}

void HowToProducePopUp::HidePopup() {
    engine::Animator* clips = animator.Get();
    AnimationHandler* waits = AnimationHandler::Instance();
    // Without an animator, or the handler that waits for the clip, no callback would come, so the
    // view is hidden directly.
    if (clips == nullptr || waits == nullptr) {
        HideView();
        return;
    }
    clips->Play(animationName);
    // Hiding is left to the callback, as doing it here would take the view away before the clip
    // had played. The popup may be destroyed meanwhile, hence the weak handle.
    waits->WaitAndCall(*clips, animationName, [weak = engine::Weak<HowToProducePopUp>(this)] {
        if (HowToProducePopUp* popup = weak.Get()) popup->HideView();
    });
}

HowToProducePopUp& HowToProducePopUp::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("HowToProducePopUp", canvas);
    HowToProducePopUp& view = root.AddComponent<HowToProducePopUp>();
    PopupBuilder::Animate(root, view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {460.0f, 280.0f});
    // The two cards stretch over the same panel and carry their labels at the same place, so they
    // would overlap if both were active.
    engine::GameObject& cabinet = engine::GameObject::Create("CabinetCard", &panel);
    cabinet.AddComponent<engine::RectTransform>().SetStretch();
    PopupBuilder::Label(cabinet, "Text", kCabinetText, {0.0f, 30.0f}, {420.0f, 120.0f}, 26.0f);
    engine::GameObject& kitchen = engine::GameObject::Create("KitchenEquipmentsCard", &panel);
    kitchen.AddComponent<engine::RectTransform>().SetStretch();
    PopupBuilder::Label(kitchen, "Text", kKitchenText, {0.0f, 30.0f}, {420.0f, 120.0f}, 26.0f);
    // The Show methods reach the cards only through these two handles.
    view.cabinateView = &cabinet;
    view.KitchenEquipmentsView = &kitchen;
    // Placed on the panel rather than on a card, so one button serves whichever card is showing.
    PopupBuilder::LabelledButton(panel, "OkButton", "OK", {0.0f, -85.0f}, {200.0f, 64.0f},
                                 PopupBuilder::kButtonColour,
                                 [weak = engine::Weak<HowToProducePopUp>(&view)] {
                                     if (HowToProducePopUp* popup = weak.Get()) popup->HidePopup();
                                 });
    return view;
}

}  // namespace game
