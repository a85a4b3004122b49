/*
 * Shows the run's remaining time on a home button and turns a tap into the play popup. Template
 * builds the button inactive, and ShowIcon and HideIcon switch the whole object on and off. Both
 * Awake and ShowIcon try to subscribe to the handler's tick, which then rewrites the label through
 * SetTimerText. Handler, popup and label are looked up at each use, and the step is skipped when
 * one is absent.
 */
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventIcon.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventHandler.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventPlayPopup.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void DogRescueEventIcon::Awake() {
    Listen();
}

// The flag is set only once a handler is found, so a call that comes too early leaves the next
// ShowIcon free to try again. Later calls return at once, which keeps it to one subscription.
void DogRescueEventIcon::Listen() {
    DogRescueEventHandler* event = DogRescueEventHandler::Instance();
    if (event == nullptr || listening_) return;
    listening_ = true;
    engine::Weak<DogRescueEventIcon> weak(this);
    tick_ = event->SubscribeTimerTick([weak](const std::string& text) {
        if (DogRescueEventIcon* icon = weak.Get()) icon->SetTimerText(text);
    });
    SetTimerText(event->GetEndTimeString());
}

void DogRescueEventIcon::SetTimerText(const std::string& text) {
    if (engine::Text* label = _remainingTimerText.Get()) label->SetText(text);
}

void DogRescueEventIcon::ShowIcon() {
    Listen();
    // Listen writes the text only when it first subscribes, so a repeated show reads the time here
    // instead of keeping the old text until the next tick.
    if (DogRescueEventHandler* event = DogRescueEventHandler::Instance())
        SetTimerText(event->GetEndTimeString());
    gameObject().SetActive(true);
}

void DogRescueEventIcon::HideIcon() {
    gameObject().SetActive(false);
}

void DogRescueEventIcon::OnIconClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    if (DogRescueEventPlayPopup* popup = DogRescueEventHandler::PlayPopup()) popup->ShowView();
}

DogRescueEventIcon& DogRescueEventIcon::Template(engine::GameObject& parent) {
    engine::Button& button =
        PopupBuilder::LabelledButton(parent, "DogRescueEventIcon", "Dogs", {0.0f, 0.0f}, {104.0f, 104.0f},
                                     engine::Color(0.55f, 0.78f, 0.95f, 1.0f), {});
    engine::GameObject& holder = button.gameObject();
    DogRescueEventIcon& icon = holder.AddComponent<DogRescueEventIcon>();
    button.onClick.AddListener(&icon, [weak = engine::Weak<DogRescueEventIcon>(&icon)] {
        if (DogRescueEventIcon* target = weak.Get()) target->OnIconClick();
    });
    engine::GameObject& picture = engine::GameObject::Create("Icon", &holder);
    engine::RectTransform& rect = picture.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({56.0f, 56.0f});
    rect.SetAnchoredPosition({0.0f, 18.0f});
    engine::Image& image = picture.AddComponent<engine::Image>();
    image.SetSprite(engine::SpriteLibrary::Get("Items/L1_DogRescueToken"));
    image.preserveAspect = true;
    // Picture and timer text ignore raycasts, so a tap on them reaches the button beneath.
    image.raycastTarget = false;
    if (engine::GameObject* label = holder.Find("Label")) label->SetActive(false);
    engine::Text& time =
        PopupBuilder::FittedLabel(holder, "Timer", "", {0.0f, -30.0f}, {100.0f, 30.0f}, 18.0f);
    time.raycastTarget = false;
    icon._remainingTimerText = &time;
    holder.SetActive(false);
    return icon;
}

}  // namespace game
