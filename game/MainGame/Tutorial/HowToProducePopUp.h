#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace engine {
class Animator;
}

namespace game {

/// The tutorial's help card beside an order: where a grocery comes from (the
/// cabinet card) or a kitchen item (the equipment card). Opened by the order
/// finder of a tutorial; its close plays the closing clip first. A view of
/// GameplayUIManager.
class HowToProducePopUp final : public BaseView {
public:
    static constexpr const char* kCabinetText = "Groceries come from the cabinet.\nTap it to find one!";
    static constexpr const char* kKitchenText = "Kitchen items come from the equipment.\nTap it to make one!";

    engine::Weak<engine::GameObject> cabinateView, KitchenEquipmentsView;
    engine::Weak<engine::Animator> animator;  // none: the card closes at once
    std::string animationName = "Out";

    void ShowCabinateCard();
    void ShowKitchenEquipmentsCard();
    void HidePopup();

    /// Builds the popup, inactive, under the canvas object.
    static HowToProducePopUp& Template(engine::GameObject& canvas);
};

}  // namespace game
