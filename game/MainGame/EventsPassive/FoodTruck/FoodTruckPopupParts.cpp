#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckPopupParts.h"

#include <utility>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

engine::Text& FoodTruckPopupParts::Title(engine::GameObject& panel, const std::string& text, float y) {
    engine::Text& title = PopupBuilder::Label(panel, "Title", text, {0.0f, y}, {320.0f, 56.0f}, 32.0f);
    title.bold = true;
    title.raycastTarget = false;
    return title;
}

engine::Image& FoodTruckPopupParts::Picture(engine::GameObject& parent, const std::string& name,
                                            engine::Vector2 position, engine::Vector2 size,
                                            const std::string& sprite) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    engine::Image& image = object.AddComponent<engine::Image>();
    if (!sprite.empty()) image.SetSprite(engine::SpriteLibrary::Get(sprite));
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

engine::Image& FoodTruckPopupParts::Truck(engine::GameObject& parent, engine::Vector2 position, float size) {
    return Picture(parent, "Truck", position, {size, size}, kTruckSprite);
}

RemainingTimerClock& FoodTruckPopupParts::Timer(engine::GameObject& panel, engine::Vector2 position) {
    engine::Text& time = PopupBuilder::Label(panel, "Timer", "", position, {300.0f, 34.0f}, 24.0f);
    time.raycastTarget = false;
    RemainingTimerClock& clock = time.gameObject().AddComponent<RemainingTimerClock>();
    clock._timerText = &time;
    return clock;
}

void FoodTruckPopupParts::CloseButton(engine::GameObject& panel, engine::Vector2 position,
                                      std::function<void()> onClick) {
    PopupBuilder::LabelledButton(panel, "CloseButton", "X", position, {56.0f, 56.0f},
                                 PopupBuilder::kQuietButtonColour, std::move(onClick));
}

}  // namespace game
