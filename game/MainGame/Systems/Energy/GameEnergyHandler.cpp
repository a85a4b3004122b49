/*
 * Keeps the wallet's energy, the EnergyHandler mirror and the refill countdown in step. Init
 * builds the mirror, subscribes to its events, makes up for the time away and only then listens to
 * the wallet. From there each wallet change reaches the mirror through OnEnergyChange, and the
 * mirror's events start or stop the refill routine or open the out-of-energy flow. The routine
 * adds its units to the wallet, so they return by the same path. Losing focus takes the listener
 * and the routine down, and regaining it repeats the catch-up.
 */
#include "game/MainGame/Systems/Energy/GameEnergyHandler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/MainGame/IAPOffers/SuperChargeOfferHandler.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Energy/EnergyBar.h"
#include "game/MainGame/Systems/Energy/EnergyPurchaseView.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/TimerUtility/TimeExtensions.h"
#include "game/MainGame/TimerUtility/TimeHandler.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

// Narrows a 64-bit result by saturating: a difference of 3,700,000,000 seconds becomes
// 2,147,483,647 instead of wrapping to a negative number, which would read as a clock that went
// back.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int GameEnergyHandler::NowMoment() {
    // UTC keeps a change of time zone from counting as elapsed time.
    return static_cast<int>(TimeExtensions::GetTotalSeconds(CustomTime::UtcNow()));
}

void GameEnergyHandler::Start() {
    Init();
}

void GameEnergyHandler::Init() {
    if (TimeHandler* clock = TimeHandler::Instance()) _isDayChange = clock->IsDayChanged();
    // On the very first start nothing is saved, and the default of 0 would pass for an interval
    // start far in the past and bring a large refill.
    if (!PersistantVariable<int>::HasKey(timer._key)) timer.SetValue(NowMoment());

    // A bar set beforehand is kept. This comes before the catch-up, which may already raise the
    // event that shows the countdown. If no bar is found, the refill runs without a display.
    if (energyBar.Get() == nullptr)
        if (TopBar* bar = GameplayUIManager::GetView<TopBar>())
            energyBar = dynamic_cast<EnergyBar*>(bar->energyBar.Get());

    _energyHandler = std::make_unique<EnergyHandler>();
    engine::Weak<GameEnergyHandler> weak(this);
    // The subscriptions must exist before InitEnergyHandler, because the catch-up itself raises
    // the event that starts the first countdown.
    startTimerToken_ = _energyHandler->onStartTimer.Add([weak](int seconds) {
        if (GameEnergyHandler* self = weak.Get()) self->StartTimer(seconds);
    });
    stopTimerToken_ = _energyHandler->onStopTimer.Add([weak] {
        if (GameEnergyHandler* self = weak.Get()) self->StopTimer();
    });
    notEnoughToken_ = _energyHandler->onNotHaveEnoughEnergy.Add([weak] {
        if (GameEnergyHandler* self = weak.Get()) self->OnEnoughEnergyNotAvailable();
    });

    InitEnergyHandler();
    consumedEnergy = 0;
    _isInitialized = true;
    RegisterWalletListener();
}

void GameEnergyHandler::InitEnergyHandler() {
    int energy = DataManager::Energy();
    int elapsed = GetSecondsToMinus();
    if (elapsed < 0) {
        // The clock went back past the interval start. Counting from there
        // would refill nothing for a long while (or, unclamped, take energy
        // away): start a fresh interval now instead.
        engine::Log::Warning("energy: interval start " + std::to_string(-elapsed) +
                             " s in the future; restarting the interval now");
        timer.SetValue(NowMoment());
        elapsed = 0;
    }
    // For example, with a refill time of 120, 10 energy and 250 seconds elapsed, two units are
    // due: the mirror becomes 12 and the countdown starts with 110 seconds left.
    _energyHandler->Init(energyDataSO, energy, elapsed);
    int caughtUp = _energyHandler->CurrentEnergy();
    // The wallet listener is not registered yet, so this add does not move the mirror again.
    if (caughtUp > energy) DataManager::SetEnergy(caughtUp);
}

void GameEnergyHandler::OnDisable() {
    DeregisterWalletListener();
    // Without a completed Init there are no subscriptions to release.
    if (!_energyHandler) return;
    startTimerToken_.Reset();
    stopTimerToken_.Reset();
    notEnoughToken_.Reset();
}

void GameEnergyHandler::OnApplicationFocus(bool focused) {
    if (!_isInitialized) return;
    if (!focused) {
        DeregisterWalletListener();
        // Stopping the routine also matters for the return: StartEnergyRefillCO ignores a start
        // while one runs, so the new remaining time would be lost.
        StopEnergyRefillCO();  // the saved interval start already describes the running interval
    } else if (_isFromPause) {
        // The wallet is read afresh here, which covers changes made while the listener was off.
        // Listening resumes only afterwards, so the catch-up is not counted twice.
        InitEnergyHandler();
        // The catch-up raises no event when the energy was already at the maximum, so the
        // countdown has to be hidden explicitly.
        if (_energyHandler->CurrentEnergy() >= energyDataSO.maxEnergyCount) StopTimer();
        RegisterWalletListener();
    }
    _isFromPause = !focused;
}

void GameEnergyHandler::RegisterWalletListener() {
    DataManager* wallet = DataManager::Instance();
    // A second registration would apply each wallet change to the mirror twice.
    if (wallet == nullptr || listening_) return;
    engine::Weak<GameEnergyHandler> weak(this);
    wallet->RegisterOnRewardItemChange(CurrencyConstants::ENERGY, this, [weak](int oldValue, int newValue) {
        if (GameEnergyHandler* self = weak.Get()) self->OnEnergyChange(oldValue, newValue);
    });
    listening_ = true;
}

void GameEnergyHandler::DeregisterWalletListener() {
    if (!listening_) return;
    listening_ = false;
    if (DataManager* wallet = DataManager::Instance())
        wallet->DeregisterOnRewardItemChange(CurrencyConstants::ENERGY, this);
}

// Passes on the difference, not the new total: a change from 30 to 25 removes 5 from the mirror
// and adds 5 to the session's consumption. Gains, including the refill's own units, do not lower
// that consumption.
void GameEnergyHandler::OnEnergyChange(int oldValue, int newValue) {
    if (!_energyHandler || oldValue == newValue) return;
    if (newValue > oldValue) {
        _energyHandler->AddEnergy(newValue - oldValue);
        return;
    }
    int spent = oldValue - newValue;
    _energyHandler->RemoveEnergy(spent);
    consumedEnergy += spent;
}

bool GameEnergyHandler::HaveEnoughEnergy() const {
    return _energyHandler && _energyHandler->HaveEnoughEnergy(1);
}

void GameEnergyHandler::OnEnoughEnergyNotAvailable() {
    // The free-energy tutorial comes first, then the day's super-charge offer.
    TutorialManager* tutorials = TutorialManager::Instance();
    if (tutorials != nullptr && !tutorials->IsTutorialCompleted(TutorialType::FreeEnergy)) {
        tutorials->ActivateTutorial(TutorialType::FreeEnergy);
        // The failed payment may have opened the popup already: the lesson's gift takes its button now.
        EnergyPurchaseView* popup = GameplayUIManager::GetView<EnergyPurchaseView>();
        // A popup that is still closed needs nothing here, as ShowView checks for the lesson
        // itself. The lesson is tested again because asking for it does not prove that it started.
        if (popup != nullptr && popup->gameObject().activeInHierarchy() &&
            tutorials->IsTutorialUnderWay(TutorialType::FreeEnergy))
            popup->SetTutorialFreeOffer(true);
        return;
    }
    SuperChargeOfferHandler* superCharge = SuperChargeOfferHandler::Instance();
    if (superCharge != nullptr && superCharge->IsSuperChargeOfferAvailable()) {
        superCharge->ActiveOffer();
        return;
    }
    if (GameplayUIManager* views = GameplayUIManager::Instance()) views->ShowView<EnergyPurchaseView>();
}

GemEnergyData GameEnergyHandler::GetCurrentGemEnergyData() const {
    return energyDataSO.GetLatestGemEnergyData(GemEnergyPurchaseCount());
}

AdsEnergyData GameEnergyHandler::GetCurrentAdsEnergyData() const {
    return energyDataSO.GetLatestAdsEnergyData(AdWatchedCount());
}

void GameEnergyHandler::CheckForResetGemCost() {
    // The flag makes repeated calls harmless: after the first reset, later openings of the popup
    // keep the purchases counted since then.
    if (!_isDayChange) return;
    gemEnergyPurchaseCount.SetValue(0);
    adWatchedCount.SetValue(0);
    lastEnergyPurchaseDate.SetValue(
        static_cast<int>(TimeExtensions::GetTotalSeconds(CustomTime::Now().Date())));
    _isDayChange = false;
}

int GameEnergyHandler::GetTotalSecondsToRefillEnergyStorage() const {
    // Counts a whole refill time for each missing unit, without deducting the part of the running
    // interval that has passed: a maximum of 100, a mirror of 97 and 120 seconds give 360. The
    // 64-bit type keeps the product from overflowing before it is clamped.
    std::int64_t missing = std::int64_t{energyDataSO.maxEnergyCount} - CurrentEnergy();
    return ClampToInt(std::int64_t{energyDataSO.refillTime} * missing);
}

int GameEnergyHandler::GetSecondsToMinus() const {
    // A saved interval start far in the past or future still gives a whole number of seconds.
    return ClampToInt(std::int64_t{NowMoment()} - timer.Value());
}

void GameEnergyHandler::StartTimer(int seconds) {
    if (EnergyBar* bar = energyBar.Get()) bar->SetTimerActive(true);
    StartEnergyRefillCO(seconds);
}

void GameEnergyHandler::StopTimer() {
    if (EnergyBar* bar = energyBar.Get()) bar->SetTimerActive(false);
    StopEnergyRefillCO();
}

void GameEnergyHandler::StartEnergyRefillCO(int startTime) {
    // A running interval keeps its progress; a further start request does not reset it.
    if (_energyRefillCO.Running()) return;
    _energyRefillCO = StartCoroutine(EnergyRefillCO(startTime));
}

void GameEnergyHandler::StopEnergyRefillCO() {
    StopCoroutine(_energyRefillCO);
    // The empty handle lets a new routine start, and it is also how EnergyRefillCO notices that it
    // was stopped during its own wallet add.
    _energyRefillCO = {};
}

// Each unit is due a whole refill time after the one before, in game time,
// and the saved interval start moves on by the same whole refill time: a
// frame's overshoot at one refill is not carried into the next, so N units
// take N refill times here, and the same after a restart.
engine::Routine GameEnergyHandler::EnergyRefillCO(int startTime) {
    // Places the saved start so that the interval ends startTime from now. With a refill time of
    // 120 and 110 seconds left it is set 10 seconds back, and a restart at once finds the same 110
    // left.
    timer.SetValue(NowMoment() + startTime - energyDataSO.refillTime);
    double due = engine::Time::TimeSinceStart() + startTime;
    while (true) {
        ShowRemaining(startTime);
        while (engine::Time::TimeSinceStart() < due) {
            co_await engine::NextFrame();
            // Rounding up shows 5 for 4.2 seconds left, so 0 appears only once the unit is due.
            // The bar is updated only when the whole number changes, not every frame.
            int left = std::max(0, static_cast<int>(std::ceil(due - engine::Time::TimeSinceStart())));
            if (left != remaining_) ShowRemaining(left);
        }
        // The refill time is read again for each interval, so a remote change applies from the
        // next one while the current one runs out as planned.
        startTime = energyDataSO.refillTime;
        due += startTime;
        timer.SetValue(timer.Value() + startTime);
        // Through the wallet listener the mirror follows; reaching the maximum
        // stops this routine from inside the add, so it ends at the next wait.
        if (DataManager* wallet = DataManager::Instance())
            wallet->AddRewardValue(CurrencyConstants::ENERGY, 1, true);
        // Without this check the loop would show a new interval after the countdown was hidden
        // and, if a long frame had already passed the next due time, add a unit above the maximum
        // without waiting.
        if (!_energyRefillCO.Running()) co_return;
    }
}

void GameEnergyHandler::ShowRemaining(int seconds) {
    remaining_ = seconds;
    if (EnergyBar* bar = energyBar.Get()) bar->RemainingTimeForNextEnergy(seconds);
}

void GameEnergyHandler::AddEnergy(int count) {
    // This and SubtractEnergy move only the mirror; the wallet keeps its value.
    if (_energyHandler) _energyHandler->AddEnergy(count);
}

void GameEnergyHandler::SubtractEnergy(int count) {
    if (_energyHandler) _energyHandler->RemoveEnergy(count);
}

void GameEnergyHandler::SetEnergy(int lastUpdatedEnergy, int currentEnergy) {
    if (currentEnergy <= lastUpdatedEnergy) return;
    // Only the wallet is changed; the mirror follows through the listener. Going from 50 to 53
    // adds 3.
    if (DataManager* wallet = DataManager::Instance())
        wallet->AddRewardValue(CurrencyConstants::ENERGY, currentEnergy - lastUpdatedEnergy, true);
}

bool GameEnergyHandler::ApplyRemoteSettings(const EnergyDataSO& remote) {
    bool all = true;
    auto refuse = [&all](const char* field, const std::string& value) {
        engine::Log::Warning(std::string("energy: remote ") + field + " " + value +
                             " refused; the content's value stays");
        all = false;
    };
    // A refill time of 0 would never move the due time forward, and the refill loop would add
    // units without waiting between them.
    if (remote.refillTime >= 1) {
        energyDataSO.refillTime = remote.refillTime;
    } else {
        refuse("refillTime", std::to_string(remote.refillTime));
    }
    if (remote.maxEnergyCount >= 0) {
        energyDataSO.maxEnergyCount = remote.maxEnergyCount;
    } else {
        refuse("maxEnergyCount", std::to_string(remote.maxEnergyCount));
    }
    if (!remote.adsEnergyDatas.empty()) {
        energyDataSO.adsEnergyDatas = remote.adsEnergyDatas;
    } else {
        refuse("adsEnergyDatas", "(empty)");
    }
    if (!remote.gemEnergyDatas.empty()) {
        energyDataSO.gemEnergyDatas = remote.gemEnergyDatas;
    } else {
        refuse("gemEnergyDatas", "(empty)");
    }
    // The mirror works on its own copy of the settings and would otherwise keep comparing with the
    // old maximum. Before Init there is no mirror yet, and Init passes it the values stored here.
    if (_energyHandler) _energyHandler->SetSettings(energyDataSO);
    return all;
}

}  // namespace game
