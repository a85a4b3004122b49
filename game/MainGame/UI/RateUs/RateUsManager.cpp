/*
 * Decides when the rate-us popup opens and records that the player has answered. Level changes
 * start a short wait held in one handle, while the two direct calls open the popup without
 * waiting. Each of these paths ends in OpenPopup, which hands the close callback to the view.
 */
#include "game/MainGame/UI/RateUs/RateUsManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/MainGame/SoundHandling/SettingAndProfileConfigHolder.h"
#include "game/MainGame/UI/RateUs/RateUsView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void RateUsManager::Awake() {
    Manager<RateUsManager>::Awake();
    OnLoadingDone();
}

bool RateUsManager::IsAnswered() {
    return SettingAndProfileConfigHolder::Get()->rateUsClickedPrefs > 0;
}

void RateUsManager::MarkAnswered() {
    SettingAndProfileConfigHolder::Get()->rateUsClickedPrefs = 1;
    SettingAndProfileConfigHolder::Save();
}

void RateUsManager::TryShowRateUs(int level) {
    // Level 14 passes the first test and level 15 stops there. The last test keeps a second wait
    // from replacing the handle of the first.
    if (level % kLevelStep != 0 || IsAnswered() || IsWaiting()) return;
    _waitingCoroutine = StartCoroutine(WaitThenShow());
}

engine::Routine RateUsManager::WaitThenShow() {
    co_await engine::WaitSeconds(kWaitSeconds);
    // Cleared once the wait is over, so IsWaiting is false again before the popup is requested.
    _waitingCoroutine.reset();
    OpenPopup(nullptr);
}

void RateUsManager::ShowRateUsPopUpFromSettings(std::function<void()> popupCloseAction) {
    OpenPopup(std::move(popupCloseAction));
}

void RateUsManager::ShowRateUsPopUp(std::function<void()> popupCloseAction) {
    // Otherwise the delayed routine could ask for the popup a second time after this call.
    StopWaitingCoroutine();
    if (IsAnswered()) {
        if (popupCloseAction) popupCloseAction();
        return;
    }
    OpenPopup(std::move(popupCloseAction));
}

void RateUsManager::StopWaitingCoroutine() {
    if (!_waitingCoroutine) return;
    StopCoroutine(*_waitingCoroutine);
    _waitingCoroutine.reset();
}

void RateUsManager::FiveStarClicked() {
    MarkAnswered();
}

void RateUsManager::OnRateUsInteractionComplete() {
    MarkAnswered();
}

void RateUsManager::OpenPopup(std::function<void()> popupCloseAction) {
    RateUsView* view = GameplayUIManager::GetView<RateUsView>();
    if (view == nullptr) {
        engine::Log::Warning("[RateUs] no rate-us popup is registered");
        return;
    }
    view->SetView(std::move(popupCloseAction));
}

}  // namespace game
