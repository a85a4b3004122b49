#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"

namespace game {

/// The pieces the Food Truck popups share in their templates: the title,
/// the truck picture, the countdown and the close button. Only the
/// templates call it.
class FoodTruckPopupParts final {
public:
    static constexpr const char* kTruckSprite = "Items/L6_Cart";

    static engine::Text& Title(engine::GameObject& panel, const std::string& text, float y);
    static engine::Image& Truck(engine::GameObject& parent, engine::Vector2 position, float size);
    static RemainingTimerClock& Timer(engine::GameObject& panel, engine::Vector2 position);
    static void CloseButton(engine::GameObject& panel, engine::Vector2 position,
                            std::function<void()> onClick);
};

}  // namespace game
