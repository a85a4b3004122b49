/*
 * Common ground for the story task tests: a factory for tasks with one operation, and a fixture
 * that adds a task handler and a wallet to the story manager's world. Derived fixtures put such
 * tasks into a TasksDataSO and hand it to the handler's Init; the wallet is ready once the
 * constructor has run.
 */
#pragma once
#include <memory>

#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/CurrencyDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Managers/StoryManagerWorld.h"

namespace game::testing {

// The index is the number that saved progress records; it need not match the task's position in a
// list.
inline std::shared_ptr<TaskDataSO> Task(int index, int cost, ENVIRONMENT_TYPE where = ENVIRONMENT_TYPE::ROOM,
                                        OPERATION_TYPE kind = OPERATION_TYPE::ADD) {
    auto task = std::make_shared<TaskDataSO>();
    task->taskLevel.taskIndex = index;
    task->taskCost = cost;
    task->taskEnvironment = where;
    TaskOperationData operation;
    operation.operationType = kind;
    task->operationGroupData.taskOperationsData = {operation};
    return task;
}

/// The story manager's world with a task handler on the player's loader and
/// a wallet of currencies, all at 0.
class StoryTaskWorld : public StoryManagerWorld {
protected:
    StoryTaskWorld() {
        handler = &player->gameObject().AddComponent<TaskHandler>();
        engine::GameObject& walletObject = engine::GameObject::Create("Wallet");
        wallet = &walletObject.AddComponent<DataManager>();
        CurrencyDataHandler& currencies = walletObject.AddComponent<CurrencyDataHandler>();
        // Ids and default values are parallel lists, so each id needs exactly one value pushed
        // with it.
        for (const char* id : {"Coin", "Gem", "Note", "XP Point", "XP Level"}) {
            currencies.rewardIdHelperSO.rewardIds.emplace_back(id);
            currencies.rewardIdHelperSO.defaultValue.push_back(0);
        }
        // The currency handler is registered before Initialize, and the defaults are generated
        // last, from the lists filled above.
        wallet->_dataHandlers.emplace_back(&currencies);
        wallet->Initialize();
        wallet->GenerateDefaultData();
    }

    TaskHandler* handler = nullptr;
    DataManager* wallet = nullptr;
};

}  // namespace game::testing
