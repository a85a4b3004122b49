#pragma once
#include <functional>
#include <memory>

#include "engine/math/Vector.h"
#include "game/MainGame/UI/Home/BaseHomeButton.h"

namespace game {

/// The seasonal offer's button on the home panel; hidden until the offer is on.
class ChristmasOfferButton final : public BaseHomeButton {
public:
    void RegisterOnButtonClick(std::function<void()> action) { onClick_ = std::move(action); }
    void OnButtonClick() override;  // the click sound, then the action

    /// Builds the button, hidden, under the home panel at its place.
    static ChristmasOfferButton& Template(engine::GameObject& panel, engine::Vector2 position);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ChristmasOfferButton>(*this);
    }

private:
    std::function<void()> onClick_;
};

}  // namespace game
