/*
 * Keeps a timed window as an absolute end moment and shows it as a countdown in seconds. The end
 * moment is what gets stored; the remaining seconds are derived from it by
 * CheckForStartInfiniteEnergy, which a load, a return from pause and UpdateInfiniteEnergy opening
 * a window all go through. That check starts the routine, which marks the window active, ticks the
 * view and clears the mark at zero. Pausing stops the routine but leaves the record alone, so the
 * next check can work out from the clock what is left.
 */
#include "game/MainGame/Reward/Managers/DataManagers/InfiniteEnergyDataHandler.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/MainGame/Systems/Energy/InfiniteEnergyView.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/TimerUtility/TimeExtensions.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

double InfiniteEnergyDataHandler::NowMoment() {
    return TimeExtensions::GetTotalSeconds(CustomTime::Now());
}

// Moves only the stored end, not the remaining count. With 100 s left by the clock, a grant of 60
// puts the end 160 s away.
void InfiniteEnergyDataHandler::AddRewardById(std::string_view, int seconds) {
    if (_infiniteEnergyPlayerData.isInfiniteActive) {
        _infiniteEnergyPlayerData.endTime += seconds;
    } else {
        _infiniteEnergyPlayerData.endTime = NowMoment() + seconds;
    }
    SaveData();
}

void InfiniteEnergyDataHandler::UpdateInfiniteEnergy(int seconds) {
    if (_infiniteEnergyPlayerData.isInfiniteActive) {
        // Both move together because a running routine reads the count at each tick and does not
        // look at endTime.
        _infiniteEnergyRemainingTime += seconds;
        _infiniteEnergyPlayerData.endTime += seconds;
    } else {
        _infiniteEnergyPlayerData.endTime = NowMoment() + seconds;
        CheckForStartInfiniteEnergy();
    }
    SaveData();
}

void InfiniteEnergyDataHandler::SetData(std::string_view json) {
    engine::json::Value value = engine::json::Parse(json);  // throws on a damaged text: the wallet logs it
    if (value.is_null()) {
        InitializeDefaultData();
        return;
    }
    _infiniteEnergyPlayerData = engine::json::FromValue<InfiniteEnergyPlayerData>(value);
    CheckForStartInfiniteEnergy();
}

void InfiniteEnergyDataHandler::CheckForStartInfiniteEnergy() {
    // A never-granted window has nothing to check; reading the local clock
    // here would store the zone offset during the wallet's load.
    if (!_infiniteEnergyPlayerData.isInfiniteActive && _infiniteEnergyPlayerData.endTime == 0) {
        _infiniteEnergyRemainingTime = 0;
        return;
    }
    // The cast drops the fraction: an end 59.6 s away counts down from 59, and one 0.9 s away
    // gives 0 and is treated as ended.
    _infiniteEnergyRemainingTime = static_cast<int>(_infiniteEnergyPlayerData.endTime - NowMoment());
    if (_infiniteEnergyRemainingTime >= 1) {
        // The Running() test keeps a second routine from decrementing the same count twice as
        // fast.
        if (!_timerCoroutine.Running() && gameObject().activeInHierarchy())
            _timerCoroutine = StartCoroutine(InfiniteEnergyRoutine());
    } else if (_infiniteEnergyPlayerData.isInfiniteActive) {
        // Reached when the window ran out with no routine ticking, for example during a pause.
        _infiniteEnergyPlayerData.isInfiniteActive = false;
        SaveData();
    }
}

engine::Routine InfiniteEnergyDataHandler::InfiniteEnergyRoutine() {
    _infiniteEnergyPlayerData.isInfiniteActive = true;
    engine::Log::Info("infinite energy: window of " + std::to_string(_infiniteEnergyRemainingTime) + " s");
    // The load that starts this routine comes before the game scene and its top bar exist:
    // the view is looked for at every tick until it is there, and shown once found.
    co_await engine::NextFrame();
    bool shown = false;
    while (_infiniteEnergyRemainingTime > 0) {
        if (infiniteEnergyView.Get() == nullptr)
            if (TopBar* bar = GameplayUIManager::GetView<TopBar>())
                infiniteEnergyView = dynamic_cast<InfiniteEnergyView*>(bar->infiniteEnergyView.Get());
        if (InfiniteEnergyView* view = infiniteEnergyView.Get()) {
            if (!shown) view->ShowElement();
            shown = true;
            view->SetInfiniteEnergyText(_infiniteEnergyRemainingTime);
        }
        // Counts waits, not clock time; the next check sets the count from endTime again.
        co_await engine::WaitSeconds(1.0f);
        --_infiniteEnergyRemainingTime;
    }
    // Handle and flag are reset before the save and the view call, so an exception there is logged
    // with the countdown already ended in memory.
    _timerCoroutine = {};
    _infiniteEnergyPlayerData.isInfiniteActive = false;
    try {
        SaveData();
        if (InfiniteEnergyView* view = infiniteEnergyView.Get()) view->HideElement();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("trying unsuccess due to ") + error.what());
    }
}

void InfiniteEnergyDataHandler::OnApplicationPause(bool paused) {
    if (!paused) return;
    StopCoroutine(_timerCoroutine);
    _timerCoroutine = {};
    _isFromPause = true;
}

void InfiniteEnergyDataHandler::OnApplicationFocus(bool focused) {
    if (!focused) return;
    if (_isFromPause && !GetData().empty()) CheckForStartInfiniteEnergy();
    _isFromPause = false;
}

}  // namespace game
