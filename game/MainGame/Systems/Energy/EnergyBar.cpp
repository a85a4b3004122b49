/*
 * Shows the player's energy in the top bar. Init reads the amount from the wallet once; after
 * that, reward change events carry it to OnChangeValue, while the countdown is pushed in by calls
 * from outside. listening_ links Init to OnDestroy, so that only a listener that was registered
 * gets removed.
 */
#include "game/MainGame/Systems/Energy/EnergyBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Energy/EnergyPurchaseView.h"
#include "game/MainGame/TimerUtility/TimeHandler.h"
#include "game/MainGame/UI/TopBar/CurrencyBar.h"
#include "game/MainGame/UI/UIRewardUpdater.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void EnergyBar::Init() {
    TopBarElement::Init();
    // An element without an id of its own takes the reward id, "Energy" by default.
    if (id.stringId.empty() || id.stringId == "None") id = ComponentId(rewardId);
    _defaultPosition = transform().position();
    if (engine::Text* text = _amountText.Get())
        text->SetText(std::to_string(CurrencyBar::WalletAmount(rewardId)));
    engine::Weak<EnergyBar> weak(this);
    // The flag keeps a repeated Init from registering the bar twice.
    if (UIRewardUpdater* counters = UIRewardUpdater::Instance(); counters != nullptr && !listening_) {
        counters->RegisterOnRewardChangeAction(rewardId, this, [weak](int value) {
            if (EnergyBar* bar = weak.Get()) bar->OnChangeValue(value);
        });
        listening_ = true;
    }
    if (engine::Button* button = addButton.Get()) {
        plusToken_ = button->onClick.Add([weak] {
            if (EnergyBar* bar = weak.Get()) bar->OnEnergyPlusButtonClick();
        });
    }
}

void EnergyBar::OnDestroy() {
    if (!listening_) return;
    if (UIRewardUpdater* counters = UIRewardUpdater::Instance())
        counters->DeregisterOnRewardChangeAction(rewardId, this);
}

void EnergyBar::RemainingTimeForNextEnergy(int seconds) {
    if (engine::Text* text = timerText.Get()) text->SetText(TimeHandler::FormatRemainingTimeString(seconds));
}

void EnergyBar::SetTimerActive(bool state) {
    // Recorded even when there is no countdown object, so IsTimerActive reports the last requested
    // state.
    timerActive_ = state;
    engine::GameObject* object = timerObject.Get();
    if (object != nullptr && object->activeSelf() != state) object->SetActive(state);
}

// Counting starts from the number on screen, not from the last target: if a count from 30 to 50
// has reached 40 when 20 arrives, it goes from 40 to 20. Without the shared counter the new amount
// appears at once.
void EnergyBar::OnChangeValue(int newValue) {
    engine::Text* text = _amountText.Get();
    if (text == nullptr) return;
    CounterAnimation* counter = CurrencyBar::SharedCounter();
    if (counter == nullptr) {
        text->SetText(std::to_string(newValue));
        return;
    }
    // The energy steps to its new amount in 0.4 s; a newer change takes over the count.
    counter->PlayCounterAnimationBasedOnTimeNew(*text, CurrencyBar::ShownNumber(*text), newValue);
}

void EnergyBar::OnEnergyPlusButtonClick() {
    if (GameplayUIManager* views = GameplayUIManager::Instance()) views->ShowView<EnergyPurchaseView>();
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

}  // namespace game
