#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "game/MainGame/UI/TopBar/TopBarElement.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The top bar's energy element: the amount, the refill countdown and the
/// plus button that opens the purchase popup. Lives on the top bar's energy
/// object for the whole run; the top bar calls Init once, GameEnergyHandler
/// drives the countdown.
class EnergyBar final : public TopBarElement {
public:
    std::string rewardId = "Energy";               // the wallet id it shows
    engine::Weak<engine::Button> addButton;        // the plus button; set by the scene builder
    engine::Weak<engine::Text> _amountText;        // set by the scene builder
    engine::Weak<engine::Text> timerText;          // the countdown; set by the scene builder
    engine::Weak<engine::GameObject> timerObject;  // the countdown's background, shown while it runs

    /// Remembers the position, shows the wallet's amount and follows its
    /// screen updates; binds the plus button.
    void Init() override;
    /// The countdown text, "01m : 50s".
    void RemainingTimeForNextEnergy(int seconds);
    void SetTimerActive(bool state);
    bool IsTimerActive() const { return timerActive_; }
    /// Raised above the popups (true) or back in its place.
    void ChangeView(bool isActive) {
        highlighted_ = isActive;
        SetHighlight(isActive);
    }
    bool IsHighlighted() const { return highlighted_; }
    void OnChangeValue(int newValue);
    void OnEnergyPlusButtonClick();

    engine::Vector3 DefaultPosition() const { return _defaultPosition; }

    /// Not copied with its object: the top bar is built by its template, never cloned.
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

protected:
    void OnDestroy() override;

private:
    engine::Vector3 _defaultPosition;
    engine::Subscription plusToken_;
    bool timerActive_ = false;
    bool highlighted_ = false;
    bool listening_ = false;
};

}  // namespace game
