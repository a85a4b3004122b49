/*
 * Fills one look's button from its data, switches it between default and selected appearance, and
 * passes on at most one tap until UpdateSelection next decides whether it takes taps.
 */
#include "game/MainGame/LumaroMeta/Scripts/Choice/ChoiceButton.h"

#include <utility>

namespace game {

void ChoiceButton::SetChoiceButton(const ChoiceItemData& choice, Clicked clicked) {
    onButtonClicked = std::move(clicked);
    choiceItemData = choice;
    if (engine::Image* image = choiceItemImage.Get()) image->SetSprite(choice.ChoiceSprite);
    if (engine::Text* text = unlockText.Get()) text->SetText(choice.UnlockValue);
    const bool locked = !choice.IsUnlocked;
    if (engine::Image* bottom = bottomBaseImage.Get()) bottom->gameObject().SetActive(locked);
    if (engine::Image* free = freeIcon.Get())
        free->gameObject().SetActive(locked && choice.PurchaseType == PurchaseType::Free);
    // With choice indices counted from 0, −1 matches no look, so the button starts with the
    // default base, no glow and taps allowed.
    UpdateSelection(-1);
}

void ChoiceButton::UpdateSelection(int selectedIndex) {
    const bool selected = choiceItemData.has_value() && choiceItemData->ChoiceIndex == selectedIndex;
    if (engine::Image* base = baseImage.Get()) base->SetSprite(selected ? selectedBase : defaultBase);
    if (engine::Image* glow = glowSprite.Get()) glow->gameObject().SetActive(selected);
    canInteract = !selected;
    if (choiceItemData.has_value() && !choiceItemData->IsUnlocked)
        if (engine::Image* bottom = bottomBaseImage.Get())
            bottom->SetSprite(selected ? selectedBottomBase : defaultBottomBase);
}

void ChoiceButton::OnButtonClick() {
    if (!canInteract || !choiceItemData.has_value()) return;
    // Cleared before the action runs, so a second tap cannot pass; UpdateSelection opens it again
    // once another look is selected.
    canInteract = false;
    const ChoiceItemData choice = *choiceItemData;  // the action may reset this button
    // Called through a copy, because ResetState may empty onButtonClicked while the action is
    // still running.
    if (Clicked clicked = onButtonClicked) clicked(*this, choice);
}

void ChoiceButton::ResetState() {
    choiceItemData.reset();
    onButtonClicked = nullptr;
}

}  // namespace game
