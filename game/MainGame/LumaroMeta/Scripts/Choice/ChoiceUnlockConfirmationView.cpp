/*
 * Asks the player to confirm an unlock and runs the stored action only once the view has finished
 * hiding. ShowView stores that action with the picture and price, OnConfirmClick moves its call to
 * the hide-complete callbacks, and OnCloseClick throws it away before hiding.
 */
#include "game/MainGame/LumaroMeta/Scripts/Choice/ChoiceUnlockConfirmationView.h"

#include <utility>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/Reward/SpriteConstants.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void ChoiceUnlockConfirmationView::ShowView(engine::SpritePtr sprite, const std::string& unlockText,
                                            std::function<void()> onConfirm) {
    _onConfirm = std::move(onConfirm);
    if (engine::Image* image = _choiceImage.Get()) image->SetSprite(std::move(sprite));
    if (engine::Text* text = _unlockText.Get()) text->SetText(unlockText);
    BaseView::ShowView();
}

void ChoiceUnlockConfirmationView::OnConfirmClick() {
    engine::Weak<ChoiceUnlockConfirmationView> weak(this);
    // Callbacks left from an earlier press are dropped first, so pressing Unlock again while the
    // view is closing does not queue the confirmation twice.
    onHideComplete.clear();
    RegisterOnHideComplete([weak] {
        ChoiceUnlockConfirmationView* view = weak.Get();
        if (view == nullptr) return;
        // The action is taken out before it is called: it can run once only, and if it opens this
        // view again with a new action, that one is not wiped afterwards.
        if (std::function<void()> confirm = std::exchange(view->_onConfirm, nullptr)) confirm();
    });
    HideView();
}

void ChoiceUnlockConfirmationView::OnCloseClick() {
    // Close also overrules an Unlock whose hiding is still under way: both the waiting callback
    // and the action go, so nothing is confirmed.
    onHideComplete.clear();
    _onConfirm = nullptr;
    if (IsActive()) HideView();
}

ChoiceUnlockConfirmationView& ChoiceUnlockConfirmationView::Template(engine::GameObject& canvas) {
    engine::GameObject& root = PopupBuilder::Root("ChoiceUnlockConfirmationView", canvas);
    ChoiceUnlockConfirmationView& view = root.AddComponent<ChoiceUnlockConfirmationView>();
    PopupBuilder::Animate(root, view);
    // The button actions hold the view weakly, so a press after the view is destroyed does
    // nothing.
    engine::Weak<ChoiceUnlockConfirmationView> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {420.0f, 400.0f});
    PopupBuilder::Label(panel, "Title", kTitle, {0.0f, 150.0f}, {380.0f, 50.0f}, 32.0f).bold = true;
    engine::GameObject& picture = engine::GameObject::Create("ChoiceImage", &panel);
    engine::RectTransform& rect = picture.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({150.0f, 150.0f});
    rect.SetAnchoredPosition({0.0f, 35.0f});
    engine::Image& image = picture.AddComponent<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    view._choiceImage = &image;
    engine::Text& price =
        PopupBuilder::Label(panel, "UnlockText", "", {0.0f, -65.0f}, {300.0f, 40.0f}, 30.0f);
    price.spriteSet = engine::SpriteLibrary::GetSet(SpriteConstants::kCurrencySet);
    view._unlockText = &price;
    PopupBuilder::LabelledButton(panel, "CloseButton", "Close", {-95.0f, -145.0f}, {160.0f, 64.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (ChoiceUnlockConfirmationView* target = weak.Get())
                                         target->OnCloseClick();
                                 });
    PopupBuilder::LabelledButton(panel, "ConfirmButton", "Unlock", {95.0f, -145.0f}, {160.0f, 64.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (ChoiceUnlockConfirmationView* target = weak.Get())
                                         target->OnConfirmClick();
                                 });
    return view;
}

}  // namespace game
