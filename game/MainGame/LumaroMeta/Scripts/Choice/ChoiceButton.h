#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ChoiceItemData.h"

namespace game {

/// One look of the choice popup: its picture, its unlock price when it is
/// locked (a free icon for a free unlock), and the selected look (another
/// base, a glow, no taps) while it is the look previewed. Made from the
/// popup's button template by the OptionButtonHandler and kept between openings.
class ChoiceButton final : public engine::Behaviour {
public:
    using Clicked = std::function<void(ChoiceButton&, const ChoiceItemData&)>;

    engine::Weak<engine::Image> baseImage;
    engine::Weak<engine::Image> bottomBaseImage;  // the price plate of a locked look
    engine::Weak<engine::Image> choiceItemImage;
    engine::SpritePtr defaultBase;
    engine::SpritePtr selectedBase;
    engine::SpritePtr defaultBottomBase;
    engine::SpritePtr selectedBottomBase;
    engine::Weak<engine::Text> unlockText;
    engine::Weak<engine::Image> glowSprite;
    engine::Weak<engine::Image> freeIcon;
    bool canInteract = true;
    Clicked onButtonClicked;
    std::optional<ChoiceItemData> choiceItemData;

    void SetChoiceButton(const ChoiceItemData& choice, Clicked clicked);
    /// The selected look when selectedIndex is this button's choice, else the default one.
    void UpdateSelection(int selectedIndex);
    /// The button's tap: passed on once while the button takes taps.
    void OnButtonClick();
    void ResetState();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ChoiceButton>(*this);
    }
};

}  // namespace game
