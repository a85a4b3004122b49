#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/UI/Home/BaseHomeButton.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"

namespace game {

/// Hot Plate's button in the home's live-events column: it wobbles with
/// "Free" while a free game waits, else counts down to the next one; a tap
/// opens the plate view. Hidden while the game is off or locked. On its
/// object under the home panel, for as long as the panel.
class HotPlateButton final : public BaseHomeButton {
public:
    static constexpr const char* kWobble = "icon_Wobble";
    static constexpr const char* kDefault = "icon_Default";

    engine::Weak<engine::GameObject> _timerContainer;
    engine::Weak<engine::GameObject> _freeTextContainer;
    engine::Weak<RemainingTimerClock> _remainingTimerClock;
    engine::Weak<engine::GameObject> _icon;  // the picture that wobbles

    void Init();
    void SetTimerTextActive(bool isActive);
    void SetAnimation(const std::string& clip);
    const std::string& Animation() const { return animation_; }
    void OnButtonClick() override;  // the click sound, then the plate view

    /// Builds the button, hidden, under parent (the home's live-events column).
    static HotPlateButton& Template(engine::GameObject& parent);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<HotPlateButton>(*this);
    }

protected:
    void Update() override;  // the wobble

private:
    std::string animation_ = kDefault;
    float phase_ = 0.0f;
};

}  // namespace game
