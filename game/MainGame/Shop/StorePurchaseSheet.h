#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The store's own confirmation, drawn while the store waits for the
/// player: the item, its price label, "Buy" and "Cancel". It only mirrors
/// the store (a phone's store draws this itself); every frame it shows the
/// sheet the store holds, or nothing. On its own canvas above the popups,
/// for the run.
class StorePurchaseSheet final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject> sheet;  // the panel; set by the template
    engine::Weak<engine::Text> itemText;
    engine::Weak<engine::Text> priceText;

    void OnBuyClick();
    void OnCancelClick();

    /// What the item gives, from the product table ("10 Notes"); the item's name when it is not listed.
    static std::string Describe(std::string_view itemName);

    /// Builds the sheet, hidden, under the canvas object.
    static StorePurchaseSheet& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<StorePurchaseSheet>(*this);
    }

protected:
    void Update() override;
};

}  // namespace game
