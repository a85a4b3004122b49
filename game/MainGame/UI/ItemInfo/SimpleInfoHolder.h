#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

/// One item picture of the item chain popup's bottom row: a tap opens the
/// popup on that item. On the holder's object, built with the popup and
/// reused for every item it shows.
class SimpleInfoHolder : public engine::Behaviour {
public:
    /// Receives the continuation that opens the popup on this holder's item.
    using ClickAction = std::function<void(std::function<void()>)>;

    engine::Weak<engine::Image> _itemImage;
    engine::Weak<engine::GameObject> _nextArrowGO;  // the arrow to the next holder; may be empty
    std::string _itemId;
    ClickAction _onClick;  // may be empty: the holder only shows its item

    /// Keeps the item and the click, shows the holder with the item's picture.
    void Init(const std::string& itemId, ClickAction onClick);
    void ShowHolder();
    void SetItemImage(engine::SpritePtr sprite);
    void SetNextArrowActive(bool active);
    /// Hides the holder.
    virtual void ResetHolder();
    /// The holder's tap: its click with the popup's reopening on this item.
    void OnClick();
    /// The tutorial's tap: the same, with the item shown unlocked.
    void OnClickInTutorial();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<SimpleInfoHolder>(*this);
    }

private:
    void Click(bool keepItemUnlocked);
};

}  // namespace game
