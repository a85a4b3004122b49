#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "game/MainGame/UI/Home/BaseHomeButton.h"

namespace game {

/// The daily reward's button in the home's daily-features column: a tap
/// opens the calendar in view mode. Hidden until the daily reward opens for
/// the player. On its object under the home panel, for as long as the panel.
class DailyRewardButton final : public BaseHomeButton {
public:
    void OnButtonClick() override;  // the click sound, then the calendar

    /// Builds the button, hidden, under parent (the daily features' column).
    static DailyRewardButton& Template(engine::GameObject& parent);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DailyRewardButton>(*this);
    }
};

}  // namespace game
