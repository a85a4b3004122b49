#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// One action button of the info bar: its price or label, its currency or
/// item icon and what a tap does. A button set up for one click ignores the
/// taps after the first until it is set up again, so a quick second tap
/// never pays twice. On the button's object, built with the bar, whose
/// engine button the bar routes to OnButtonClick.
class MiniInfoViewButton final : public engine::Behaviour {
public:
    engine::Weak<engine::Text> _text;            // may be empty
    engine::Weak<engine::Image> _currencyImage;  // may be empty; hidden while it has no sprite
    std::function<void()> onClickAction;
    bool isClick = false;           // set by the first click
    bool canMultipleClick = false;  // every click runs the action

    /// Keeps the action, clears the click mark and shows the button.
    void ShowButton(std::function<void()> action, bool multipleClick = false);
    void SetText(const std::string& text);
    /// The icon beside the text; none hides it.
    void SetImage(engine::SpritePtr sprite);
    void HideButton() { SetActive(false); }
    /// Changes the object only when its state differs.
    void SetActive(bool active);
    bool IsShown() const { return gameObject().activeSelf(); }
    /// The tap: ignored once clicked unless several clicks are allowed;
    /// otherwise marks the click, runs the action and plays the click sound.
    void OnButtonClick();

    /// The text shown, and the icon's sprite name (empty without one).
    std::string Text() const;
    std::string IconName() const;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<MiniInfoViewButton>(*this);
    }
};

}  // namespace game
