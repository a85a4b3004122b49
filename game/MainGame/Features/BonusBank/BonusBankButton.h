#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Home/BaseHomeButton.h"

namespace game {

class RemainingTimerClock;

/// The gem bank's button in the home's daily-features column: a mark while
/// the bank is full and, in a bought cycle's open window, the countdown to
/// its end; a tap opens the bank's popup. Hidden until the bank unlocks. On
/// its object under the home panel, for as long as the panel.
class BonusBankButton final : public BaseHomeButton {
public:
    engine::Weak<engine::GameObject> _indication;  // the attention mark
    engine::Weak<RemainingTimerClock> _timer;
    engine::Weak<engine::GameObject> _fillBar;  // kept with the button; the bank shows no bar here
    engine::Weak<engine::Text> _progressText;   // the same

    /// The mark and the countdown as the bank stands now.
    void SetButton();
    void IndicatorActive(bool active);
    void SetProgressBar() {}  // the button shows no progress
    void OnButtonClick() override;

    /// Builds the button, hidden, under parent (the daily features' column).
    static BonusBankButton& Template(engine::GameObject& parent);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<BonusBankButton>(*this);
    }
};

}  // namespace game
