#pragma once
#include <memory>

#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/FX/CounterAnimation.h"
#include "game/MainGame/UI/TopBar/TopBarElement.h"

namespace game {

/// A counter of an event's tokens inside the event's own views: counts like
/// a currency bar but has no plus button, and keeps sorting order 0 as its
/// default, so a reset always puts it at 0. Registers when its view sets it
/// up and deregisters when it is destroyed with the view.
class EventCurrencyBar final : public TopBarElement {
public:
    engine::Weak<engine::Text> _amountText;            // set by the view's template
    engine::Weak<CounterAnimation> _counterAnimation;  // the shared one, taken by Init

    /// Shows the wallet's amount and follows the id's screen updates; the
    /// default sorting order stays 0.
    void Init() override;
    void DeregisterEvent();
    void OnChangeValue(int newValue);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<EventCurrencyBar>(*this);
    }

protected:
    void OnDestroy() override { DeregisterEvent(); }
};

}  // namespace game
