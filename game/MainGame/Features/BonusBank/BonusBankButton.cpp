/*
 * Shows the state of the gem bank on a home button and opens the bank's popup on a tap. Template
 * builds the button hidden, with its clock and mark wired in; SetButton then derives mark and
 * countdown from BonusBankHandler each time it is called. The button keeps no bank state of its
 * own.
 */
#include "game/MainGame/Features/BonusBank/BonusBankButton.h"

#include "engine/ui/Button.h"
#include "game/MainGame/Features/BonusBank/BonusBankHandler.h"
#include "game/MainGame/Features/BonusBank/BonusBankView.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"

namespace game {

void BonusBankButton::SetButton() {
    // Mark and countdown are switched off first, so every early return below leaves a consistent
    // button: neither for a bank that is not full, the mark alone for an unclaimed free reward or
    // a closed window.
    IndicatorActive(false);
    RemainingTimerClock* timer = _timer.Get();
    if (timer != nullptr) {
        timer->StopTimer();
        timer->gameObject().SetActive(false);
    }
    BonusBankHandler* bank = BonusBankHandler::Instance();
    if (bank == nullptr || !bank->IsBankFull()) return;
    IndicatorActive(true);
    if (bank->IsFreeRewardUnclaimed() || bank->IsClaimTimeOver() || timer == nullptr) return;
    timer->gameObject().SetActive(true);
    // The handler is looked up when the timer ends, not captured, so a handler destroyed in the
    // meantime is simply skipped.
    timer->StartTimer(bank->EndTime(), [] {
        if (BonusBankHandler* owner = BonusBankHandler::Instance()) owner->ShowPopUpOnTimerEnd();
    });
    timer->ForceStartTimer();
}

void BonusBankButton::IndicatorActive(bool active) {
    if (engine::GameObject* mark = _indication.Get()) mark->SetActive(active);
}

void BonusBankButton::OnButtonClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    BonusBankView* view = BonusBankHandler::View();
    // A tap while the popup is open only plays the click sound.
    if (view == nullptr || view->IsActive()) return;
    // Set before queueing, because the view's flag may still be true from an automatic opening.
    view->isAutoOpen = false;
    view->ShowViewInQueue();
}

BonusBankButton& BonusBankButton::Template(engine::GameObject& parent) {
    EventButtonParts parts = BuildEventButton(
        parent, "BonusBankButton", "", engine::Color(0.80f, 0.72f, 0.96f, 1.0f), "DailyReward/Handbag");
    engine::GameObject& holder = parts.button.gameObject();
    BonusBankButton& bank = holder.AddComponent<BonusBankButton>();
    parts.button.onClick.AddListener(&bank, [weak = engine::Weak<BonusBankButton>(&bank)] {
        if (BonusBankButton* target = weak.Get()) target->OnButtonClick();
    });
    bank._timer = &parts.clock;
    parts.clock.gameObject().SetActive(false);
    engine::GameObject& mark = PopupBuilder::Decoration(holder, "Indication", {0.78f, 0.78f}, {0.98f, 0.98f},
                                                        engine::Color(0.90f, 0.20f, 0.20f, 1.0f));
    bank._indication = &mark;
    // Stays hidden until BonusBankHandler::Initialize finds the feature unlocked and shows it.
    holder.SetActive(false);
    return bank;
}

}  // namespace game
