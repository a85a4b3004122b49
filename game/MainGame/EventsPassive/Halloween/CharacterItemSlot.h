#pragma once
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/EventsPassive/Halloween/EventCharacterItemData.h"

namespace game {

/// One item's card in the Halloween main view: its picture and price, and
/// the button that pays for it in tokens (green while the wallet holds
/// enough, grey otherwise); a tick once it is unlocked. On the card's object
/// under the main view's slot row, which owns it; the first card is the
/// template for more.
class CharacterItemSlot final : public engine::Behaviour {
public:
    static constexpr const char* CLAIMED_ANIMATION = "ClaimedAnimation";
    static constexpr const char* DEFAULT_ANIMATION = "DefaultAnimation";
    static constexpr const char* kNotEnoughText = "Not Enough Tokens!";
    static constexpr float kClaimedAlpha = 0.7f;

    engine::Weak<engine::Image> icon;
    engine::Weak<engine::Text> cost;
    engine::Weak<engine::Button> button;
    engine::Weak<engine::GameObject> rightObject;  // the tick
    engine::Weak<engine::Animator> animator;
    engine::Color greenMaterial{1.0f, 1.0f, 1.0f, 1.0f};  // the price's ink while affordable
    engine::Color greyMaterial{0.85f, 0.85f, 0.85f, 1.0f};
    engine::Weak<engine::Image> buttonImage;
    engine::Color greenButtonSprite{0.36f, 0.66f, 0.42f, 1.0f};  // the button's tint while affordable
    engine::Color grayButtonSprite{0.62f, 0.62f, 0.62f, 1.0f};
    EventCharacterItemData itemData;

    const std::string& Id() const { return itemData.Id(); }

    void SetSlot(const EventCharacterItemData& data, bool isClaimed);
    void UpdateButtonState(bool isClaimed);
    void SetActive(bool state);
    void SetInteraction(bool interact);
    void OnButtonClick();

    /// Points the card's references at its own children ("Icon", "Button",
    /// "Button/Cost", "Tick") and binds its button: a card and its copies alike.
    static CharacterItemSlot& Bind(engine::GameObject& card);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CharacterItemSlot>(*this);
    }

private:
    void TryUnlockingItem();
    void OnTokensLanded();
};

}  // namespace game
