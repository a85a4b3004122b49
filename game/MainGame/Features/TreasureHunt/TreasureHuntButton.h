#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Home/BaseHomeButton.h"

namespace game {

/// The Treasure Hunt's button in the home's daily-features column: the set's
/// countdown and a mark while cards wait; a tap opens the hunt, or the end
/// view once the set is done. Hidden until the hunt starts, then shown for
/// the run. On its object under the home panel, for as long as the panel.
class TreasureHuntButton final : public BaseHomeButton {
public:
    engine::Weak<engine::GameObject> _notificationGO;
    engine::Weak<engine::Text> _remainingTimeText;

    void ActiveButton();
    void SetTimerText(const std::string& text);
    void SetNotificationIconVisibility(bool visible);
    void OnButtonClick() override;

    /// Builds the button, hidden, under parent (the daily features' column).
    static TreasureHuntButton& Template(engine::GameObject& parent);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TreasureHuntButton>(*this);
    }
};

}  // namespace game
