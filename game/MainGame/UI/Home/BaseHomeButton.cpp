/*
 * Switches a home button's object on and off and assembles the shared look of event buttons.
 * BuildEventButton starts from a labelled button, hides its caption, adds a picture and a
 * countdown text, and returns references for the feature to finish.
 */
#include "game/MainGame/UI/Home/BaseHomeButton.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"

namespace game {

void BaseHomeButton::SetActive(bool value) {
    gameObject().SetActive(value);
}

BaseHomeButton::EventButtonParts BaseHomeButton::BuildEventButton(engine::GameObject& parent,
                                                                  const std::string& name,
                                                                  const std::string& label,
                                                                  engine::Color colour,
                                                                  const std::string& sprite) {
    // The press handler is left empty; the caller attaches its own through the returned button.
    engine::Button& button =
        PopupBuilder::LabelledButton(parent, name, label, {0.0f, 0.0f}, {104.0f, 104.0f}, colour, {});
    engine::GameObject& holder = button.gameObject();
    engine::GameObject& icon = engine::GameObject::Create("Icon", &holder);
    engine::RectTransform& iconRect = icon.AddComponent<engine::RectTransform>();
    // Counted from the button's centre, the picture spans -10 to 46 and the countdown below -45 to
    // -15, so they do not overlap.
    iconRect.SetSizeDelta({56.0f, 56.0f});
    iconRect.SetAnchoredPosition({0.0f, 18.0f});
    engine::Image& picture = icon.AddComponent<engine::Image>();
    picture.SetSprite(engine::SpriteLibrary::Get(sprite));
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    if (engine::GameObject* caption = holder.Find("Label")) caption->SetActive(false);
    engine::Text& time =
        PopupBuilder::FittedLabel(holder, "Timer", "", {0.0f, -30.0f}, {100.0f, 30.0f}, 18.0f);
    time.raycastTarget = false;
    RemainingTimerClock& clock = time.gameObject().AddComponent<RemainingTimerClock>();
    clock._timerText = &time;
    // These are references into the object tree, usable only while the button exists.
    return {button, icon, clock};
}

}  // namespace game
