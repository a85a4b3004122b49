#pragma once
#include <functional>
#include <map>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/BaseTaskTriggerData.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngineDataSO.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskID.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

class DataManager;

using TaskAction = std::function<void(const BaseTaskTriggerData&)>;

/// The action bus: raisers announce a gameplay action by its TaskID with a
/// payload, and every listener of that id hears it, in registration order,
/// on a snapshot taken when the raise begins. Coin, gem and energy earns and
/// spends are derived from the wallet's change listeners, inside the change
/// and before its save. One manager in the start-up scene for the whole run;
/// its listener lists are in memory only.
class TaskEngine final : public Manager<TaskEngine> {
public:
    TaskEngineDataSO _taskEngineDataSO;  // set by the scene builder

    /// Listens to "Coin", "Gem" and "Energy" on the registered wallet. Called
    /// once by the game flow; calling it again does not listen twice.
    void Init();

    /// Appends listener under owner; the same owner may register twice and is then called twice.
    void RegisterAction(TaskID id, const void* owner, TaskAction listener);
    /// Removes the first registration of owner for id, if any.
    void DeregisterAction(TaskID id, const void* owner);
    void InvokeAction(TaskID id, const BaseTaskTriggerData& payload);

    std::string GetTaskIcon(TaskID id) const { return _taskEngineDataSO.GetTaskSprite(id); }
    std::string GetTaskPreFix(TaskID id) const { return _taskEngineDataSO.GetTaskPreFix(id); }
    std::string GetTaskPostFix(TaskID id) const { return _taskEngineDataSO.GetTaskPostFix(id); }
    std::string GetTaskTitle(TaskID id) const { return _taskEngineDataSO.GetTaskTitle(id); }

protected:
    void OnDestroy() override;

private:
    void StopListeningToWallet();
    /// Raises earn when the amount went up, spend when it went down, with the
    /// size of the change; nothing when it stayed.
    void RaiseChange(TaskID earn, TaskID spend, int oldValue, int newValue);

    std::map<TaskID, std::unique_ptr<engine::Event<const BaseTaskTriggerData&>>> _taskActionDict;
    engine::Weak<DataManager> _dataManager;
};

}  // namespace game
