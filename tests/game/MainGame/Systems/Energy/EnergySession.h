#pragma once
// The energy feature over a wallet session: a store and a device clock owned
// by the test, the game clock pinned at a known saved moment, the energy
// settings of these suites and an energy bar with its two texts.
#include <memory>

#include "engine/clock/Clocks.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Systems/Energy/EnergyBar.h"
#include "game/MainGame/Systems/Energy/GameEnergyHandler.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/TimerUtility/TimeExtensions.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"

namespace game::testing {

inline constexpr int kNow = 1370;  // the game clock's saved moment when a test begins

inline EnergyDataSO TestEnergySettings() {
    EnergyDataSO settings;
    settings.refillTime = 120;
    settings.maxEnergyCount = 100;
    settings.adsEnergyDatas = {{1, 20}, {2, 30}};
    settings.gemEnergyDatas = {{10, 100}, {20, 100}, {40, 150}};
    return settings;
}

class EnergySession {
public:
    EnergySession() {
        engine::Prefs::Use(store);
        engine::Clock::Use(device);
        CustomTime::startTime = engine::DateTime::SpecifyKind(
            TimeExtensions::SavedMomentsOrigin().AddSeconds(kNow), engine::DateTimeKind::Utc);
        CustomTime::startTick = 0;
        wallet = std::make_unique<WalletSession>();
    }
    ~EnergySession() {
        wallet.reset();
        engine::Clock::Use(nullptr);
        engine::Prefs::Use(nullptr);
    }

    DataManager& Wallet() { return *wallet->wallet; }
    int Energy() { return Wallet().GetRewardValue("Energy"); }
    void SetWallet(const char* id, int amount) {
        Wallet().AddRewardValue(id, amount - Wallet().GetRewardValue(id), false);
    }
    /// Moves the game clock (and the device's uptime) on, without running frames.
    void MoveClock(int seconds) { device->AdvanceSeconds(seconds); }

    /// Starts the energy feature over a wallet holding energy; savedStart, when
    /// not negative, is the stored interval start.
    GameEnergyHandler& Start(int energy, int savedStart, EnergyDataSO settings = TestEnergySettings()) {
        SetWallet("Energy", energy);
        if (savedStart != -1) engine::Prefs::SetInt("EnergySystemSessionStartTime", savedStart);
        engine::GameObject& barObject = engine::GameObject::Create("EnergyBar");
        bar = &barObject.AddComponent<EnergyBar>();
        amountText = &engine::GameObject::Create("Amount", &barObject).AddComponent<engine::Text>();
        engine::GameObject& timerObject = engine::GameObject::Create("Timer", &barObject);
        timerText = &timerObject.AddComponent<engine::Text>();
        bar->_amountText = amountText;
        bar->timerText = timerText;
        bar->timerObject = &timerObject;
        bar->Init();

        energy_ = &engine::GameObject::Create("Energy").AddComponent<GameEnergyHandler>();
        energy_->energyDataSO = settings;
        energy_->energyBar = bar;
        wallet->engine.RunFrames(1);  // starts it
        return *energy_;
    }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    std::shared_ptr<engine::FakeClock> device = std::make_shared<engine::FakeClock>(
        engine::DateTime(2024, 3, 10, 8, 0, 0, 0, engine::DateTimeKind::Utc));
    std::unique_ptr<WalletSession> wallet;
    EnergyBar* bar = nullptr;
    engine::Text* amountText = nullptr;
    engine::Text* timerText = nullptr;

private:
    GameEnergyHandler* energy_ = nullptr;
};

}  // namespace game::testing
