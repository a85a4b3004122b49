/*
 * Delivers each action to the listeners of its TaskID and turns wallet changes into earn and spend
 * actions. Init attaches the bus to the wallet, whose changes pass through RaiseChange to
 * InvokeAction, the same entry other raisers use. A listener list is made at the first
 * registration for its id and kept when its listeners leave.
 */
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"

namespace game {

void TaskEngine::Init() {
    // Old registrations go first, so a repeated Init does not count one change twice, and the bus
    // ends up detached if no wallet is found.
    StopListeningToWallet();
    DataManager* wallet = DataManager::Instance();
    if (wallet == nullptr) {
        engine::Log::Warning("action bus: no wallet to listen to");
        return;
    }
    _dataManager = wallet;
    engine::Weak<TaskEngine> weak(this);
    auto listen = [&](const char* rewardId, TaskID earn, TaskID spend) {
        // Here this is the key for deregistering; the callback itself goes through the weak
        // handle, so a call after the bus has gone does nothing.
        wallet->RegisterOnRewardItemChange(rewardId, this, [weak, earn, spend](int oldValue, int newValue) {
            if (TaskEngine* bus = weak.Get()) bus->RaiseChange(earn, spend, oldValue, newValue);
        });
    };
    listen(CurrencyConstants::COIN, TaskID::CoinEarn, TaskID::CoinSpend);
    listen(CurrencyConstants::GEM, TaskID::GemEarn, TaskID::GemSpend);
    listen(CurrencyConstants::ENERGY, TaskID::EnergyEarn, TaskID::EnergySpend);
}

void TaskEngine::StopListeningToWallet() {
    DataManager* wallet = _dataManager.Get();
    if (wallet == nullptr) return;
    for (const char* rewardId : {CurrencyConstants::COIN, CurrencyConstants::GEM, CurrencyConstants::ENERGY})
        wallet->DeregisterOnRewardItemChange(rewardId, this);
    _dataManager.Reset();
}

void TaskEngine::OnDestroy() {
    StopListeningToWallet();
    Manager<TaskEngine>::OnDestroy();
}

void TaskEngine::RegisterAction(TaskID id, const void* owner, TaskAction listener) {
    std::unique_ptr<engine::Event<const BaseTaskTriggerData&>>& list = _taskActionDict[id];
    if (!list) list = std::make_unique<engine::Event<const BaseTaskTriggerData&>>();
    list->AddListener(owner, std::move(listener));
}

void TaskEngine::DeregisterAction(TaskID id, const void* owner) {
    auto found = _taskActionDict.find(id);
    if (found != _taskActionDict.end()) found->second->RemoveListener(owner);
}

void TaskEngine::InvokeAction(TaskID id, const BaseTaskTriggerData& payload) {
    auto found = _taskActionDict.find(id);
    // An action nobody has ever registered for is dropped, not kept for later listeners.
    if (found == _taskActionDict.end()) return;
    found->second->Invoke(payload);
}

// The amount is positive for spends as well: 100 to 70 raises spend with 30, and 70 to 100 raises
// earn with 30. The subtraction is unsigned because a signed one could overflow when the two
// values lie far apart.
void TaskEngine::RaiseChange(TaskID earn, TaskID spend, int oldValue, int newValue) {
    if (newValue == oldValue) return;
    BaseTaskTriggerData payload;
    // The size of the change as a 32-bit amount, like the wallet's own arithmetic.
    std::uint32_t size = newValue > oldValue
                             ? static_cast<std::uint32_t>(newValue) - static_cast<std::uint32_t>(oldValue)
                             : static_cast<std::uint32_t>(oldValue) - static_cast<std::uint32_t>(newValue);
    payload.value = static_cast<std::int32_t>(size);
    InvokeAction(newValue > oldValue ? earn : spend, payload);
}

}  // namespace game
