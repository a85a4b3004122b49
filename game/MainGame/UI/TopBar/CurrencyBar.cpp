/*
 * Keeps a label in step with the amount of one reward by counting towards it. Init writes the
 * wallet's amount at once and registers for the id; from then on a change goes through
 * OnChangeValue and CountLabelTo to the counter animation borrowed from the animation handler. The
 * static helpers are written so that another counter can use them, and they fall back to plain
 * results when a manager is missing. DeregisterEvent undoes the registration when the bar is
 * destroyed.
 */
#include "game/MainGame/UI/TopBar/CurrencyBar.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "game/MainGame/FX/AnimationHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Shop/ShopView.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/UIRewardUpdater.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

CounterAnimation* CurrencyBar::SharedCounter() {
    AnimationHandler* handler = AnimationHandler::Instance();
    return handler == nullptr ? nullptr : handler->counterAnimation.Get();
}

int CurrencyBar::WalletAmount(const std::string& rewardId) {
    DataManager* wallet = DataManager::Instance();
    return wallet == nullptr ? 0 : wallet->GetRewardValue(rewardId);
}

int CurrencyBar::ShownNumber(const engine::Text& label) {
    const std::string& text = label.text();
    int value = 0;
    // Reading stops at the first character that does not belong to the number, so a label of 1250
    // gives 1250 and 12k gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);  // leaves 0 on no number
    return value;
}

void CurrencyBar::CountLabelTo(engine::Text& label, CounterAnimation* counter, int newValue, float seconds) {
    if (counter == nullptr) {
        label.SetText(std::to_string(newValue));
        return;
    }
    // The start is read back from the label, so a change that arrives in mid-count goes on from
    // the number on screen: at 130 on the way from 100 to 200, a new amount of 250 counts from 130
    // to 250.
    counter->PlayCounterAnimationBasedOnTime(label, ShownNumber(label), newValue, seconds);
}

void CurrencyBar::Init() {
    TopBarElement::Init();
    _counterAnimation = SharedCounter();
    if (engine::Text* label = _amountText.Get()) label->SetText(std::to_string(WalletAmount(Id())));
    // The bar's own address goes in with the id; DeregisterEvent passes the same pair to take the
    // action out again.
    if (UIRewardUpdater* updater = UIRewardUpdater::Instance())
        updater->RegisterOnRewardChangeAction(Id(), this,
                                              [weak = engine::Weak<CurrencyBar>(this)](int value) {
                                                  if (CurrencyBar* bar = weak.Get())
                                                      bar->OnChangeValue(value);
                                              });
    AddButton* plus = addButton.Get();
    // A bar without a plus button ends up with null here and gets no click handler.
    engine::Button* button = plus == nullptr ? nullptr : plus->_button.Get();
    if (button != nullptr)
        plusClick_ = button->onClick.Add([weak = engine::Weak<CurrencyBar>(this)] {
            if (CurrencyBar* bar = weak.Get()) bar->OnPlusButtonClick();
        });
}

void CurrencyBar::DeregisterEvent() {
    if (UIRewardUpdater* updater = UIRewardUpdater::Instance())
        updater->DeregisterOnRewardChangeAction(Id(), this);
}

void CurrencyBar::OnChangeValue(int newValue) {
    if (engine::Text* label = _amountText.Get())
        CountLabelTo(*label, _counterAnimation.Get(), newValue, kCountSeconds);
}

bool CurrencyBar::IsAnimating() const {
    const CounterAnimation* counter = _counterAnimation.Get();
    // The counter is shared, so true may mean that another bar's label is counting.
    return counter != nullptr && counter->IsAnimating();
}

void CurrencyBar::OnPlusButtonClick() {
    if (ShopView* shop = GameplayUIManager::GetView<ShopView>()) shop->OpenPopupOnContent(Id());
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

void CurrencyBar::OnAmountAddButtonClicked() {
    engine::Log::Info("Open Add Amount PopUp.");
}

}  // namespace game
