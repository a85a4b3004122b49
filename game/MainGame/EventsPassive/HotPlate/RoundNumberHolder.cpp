/*
 * Draws one round slot from three stacked images and texts, and lets its owner change them. The
 * setters write straight to the parts through weak handles and skip a part that is gone. No round
 * or state is stored here, so the owner decides which number, sprite and colour apply.
 */
#include "game/MainGame/EventsPassive/HotPlate/RoundNumberHolder.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

// Leaves the ring's colour as it was; a caller changing the slot's look also calls
// SetOutlineColor.
void RoundNumberHolder::SetRoundHolder(int number, const engine::SpritePtr& background) {
    if (engine::Text* text = roundNumberText.Get()) text->SetText(std::to_string(number));
    SetRoundBG(background);
}

void RoundNumberHolder::SetRoundBG(const engine::SpritePtr& background) {
    if (engine::Image* image = roundNumberBGImage.Get()) image->SetSprite(background);
}

void RoundNumberHolder::SetOutlineColor(engine::Color colour) {
    if (engine::Image* ring = outline.Get()) ring->color = colour;
}

RoundNumberHolder& RoundNumberHolder::Template(engine::GameObject& parent, const std::string& name, float x) {
    engine::RectTransform& rect = PopupBuilder::Area(parent, name, {x, 0.0f}, {52.0f, 52.0f});
    engine::GameObject& slot = rect.gameObject();
    RoundNumberHolder& holder = slot.AddComponent<RoundNumberHolder>();
    // Created first, so it draws behind the others. At 56 against the background's 48 it shows as
    // a rim 4 wide.
    engine::GameObject& ring = engine::GameObject::Create("Outline", &slot);
    ring.AddComponent<engine::RectTransform>().SetSizeDelta({56.0f, 56.0f});
    engine::Image& ringImage = ring.AddComponent<engine::Image>();
    ringImage.SetSprite(engine::SpriteLibrary::Get("UI/Ring"));
    ringImage.raycastTarget = false;
    holder.outline = &ringImage;
    engine::GameObject& back = engine::GameObject::Create("Background", &slot);
    back.AddComponent<engine::RectTransform>().SetSizeDelta({48.0f, 48.0f});
    engine::Image& backImage = back.AddComponent<engine::Image>();
    backImage.raycastTarget = false;
    holder.roundNumberBGImage = &backImage;
    // Created last, so it draws on top; it stays blank until SetRoundHolder.
    engine::Text& number = PopupBuilder::Label(slot, "Number", "", {0.0f, 0.0f}, {48.0f, 40.0f}, 24.0f);
    number.bold = true;
    number.raycastTarget = false;
    holder.roundNumberText = &number;
    return holder;
}

}  // namespace game
