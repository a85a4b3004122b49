#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/EntitySaveData.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ItemsDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TasksDataSO.h"

namespace game {

/// Brings a character's or a room's saved state in line with the content
/// just loaded: a new record gets its default look, entries of vanished
/// slots go, entries follow a slot whose item changed, and a changed task
/// list rebuilds the look from the default by replaying every done task's
/// result (its filter step). Unlocks and done tasks are never taken away.
/// One on the story manager's object; the fields hold one run's inputs and
/// are cleared when it ends.
class EntitySaveDataFilter final : public engine::Behaviour {
public:
    EntitySaveData* entitySaveData = nullptr;
    std::vector<ItemSaveStateData> itemsSaveStateData;
    std::vector<ItemUnlockStateData> itemsUnlockStateData;
    ItemsDataSO* itemsData = nullptr;
    TasksDataSO* tasksData = nullptr;

    /// Repairs the record, then writes the whole story save. The tasks'
    /// commands must already be built and bound to this same record.
    void FilterSaveData(EntitySaveData& saveData, ItemsDataSO& items, TasksDataSO& tasks);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<EntitySaveDataFilter>(*this);
    }

private:
    void ApplyDefaultState();
    template <class State>
    void RemoveVanishedSlots(std::vector<State>& states);
    template <class State>
    void FollowChangedAssets(std::vector<State>& states);
    void ReplayDoneTasks();
};

}  // namespace game
