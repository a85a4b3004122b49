/*
 * Does for an event's counter what CurrencyBar does for its own, by calling CurrencyBar's static
 * helpers instead of deriving from it: Init writes the current amount and registers for the id,
 * and OnChangeValue counts to the new amount over the same time.
 */
#include "game/MainGame/UI/TopBar/EventCurrencyBar.h"

#include <string>

#include "game/MainGame/UI/TopBar/CurrencyBar.h"
#include "game/MainGame/UI/UIRewardUpdater.h"

namespace game {

void EventCurrencyBar::Init() {
    // The base Init is not called, since it would take the canvas's current order as the one to
    // return to.
    _counterAnimation = CurrencyBar::SharedCounter();
    if (engine::Text* label = _amountText.Get())
        label->SetText(std::to_string(CurrencyBar::WalletAmount(Id())));
    if (UIRewardUpdater* updater = UIRewardUpdater::Instance())
        updater->RegisterOnRewardChangeAction(Id(), this,
                                              [weak = engine::Weak<EventCurrencyBar>(this)](int value) {
                                                  if (EventCurrencyBar* bar = weak.Get())
                                                      bar->OnChangeValue(value);
                                              });
}

void EventCurrencyBar::DeregisterEvent() {
    if (UIRewardUpdater* updater = UIRewardUpdater::Instance())
        updater->DeregisterOnRewardChangeAction(Id(), this);
}

void EventCurrencyBar::OnChangeValue(int newValue) {
    if (engine::Text* label = _amountText.Get())
        CurrencyBar::CountLabelTo(*label, _counterAnimation.Get(), newValue, CurrencyBar::kCountSeconds);
}

}  // namespace game
