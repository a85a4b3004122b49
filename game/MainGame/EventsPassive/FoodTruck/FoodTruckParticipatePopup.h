#pragma once
#include <functional>
#include <memory>

#include "engine/clock/DateTime.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// Offers the player the week's current Food Truck race, numbered, with the
/// countdown to the window's end; Let's Go joins it. Queued by the handler at
/// each start inside the window while the player is not racing, and after a
/// won race. A view of GameplayUIManager for the whole run.
class FoodTruckParticipatePopup final : public BaseView, public IQueueElement, public IStackElement {
public:
    engine::Weak<engine::Text> _titleI2;                     // set by the template
    engine::Weak<RemainingTimerClock> _remainingTimerClock;  // set by the template

    void OnOpenResponseReceived() override;  // titles the race, then shows
    void OnLetsGoButtonClick();              // hides, then joins the race
    void OnCloseButtonClick();
    void SetRemainingTimer(engine::DateTime end, std::function<void()> endAction);

    /// Builds the popup, inactive, under canvas.
    static FoodTruckParticipatePopup& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<FoodTruckParticipatePopup>(*this);
    }
};

}  // namespace game
