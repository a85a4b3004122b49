/*
 * Wraps the shared popup builder with fixed names, sizes and colours, so the event's templates
 * choose only position, text or size and look alike.
 */
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckPopupParts.h"

#include <utility>

#include "engine/ui/Button.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

engine::Text& FoodTruckPopupParts::Title(engine::GameObject& panel, const std::string& text, float y) {
    engine::Text& title = PopupBuilder::Label(panel, "Title", text, {0.0f, y}, {320.0f, 56.0f}, 32.0f);
    title.bold = true;
    // The title is decoration and must not catch taps meant for what lies beneath it.
    title.raycastTarget = false;
    return title;
}

// One size serves for width and height, so the picture's box is square.
engine::Image& FoodTruckPopupParts::Truck(engine::GameObject& parent, engine::Vector2 position, float size) {
    return PopupBuilder::Picture(parent, "Truck", position, {size, size}, kTruckSprite);
}

RemainingTimerClock& FoodTruckPopupParts::Timer(engine::GameObject& panel, engine::Vector2 position) {
    return PopupBuilder::Countdown(panel, "Timer", position, {300.0f, 34.0f}, 24.0f);
}

// Returns nothing, so the callback must be complete when passed in.
void FoodTruckPopupParts::CloseButton(engine::GameObject& panel, engine::Vector2 position,
                                      std::function<void()> onClick) {
    PopupBuilder::LabelledButton(panel, "CloseButton", "X", position, {56.0f, 56.0f},
                                 PopupBuilder::kQuietButtonColour, std::move(onClick));
}

}  // namespace game
