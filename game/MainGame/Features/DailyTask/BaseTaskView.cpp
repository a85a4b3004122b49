/*
 * Fills one look of a daily-task row from its task: SetData stores the pointer and calls the
 * virtual SetView, which a derived look can extend with its own parts.
 */
#include "game/MainGame/Features/DailyTask/BaseTaskView.h"

#include <string>

#include "engine/render/SpriteLibrary.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/Task.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/Handler/SpriteHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"

namespace game {

void BaseTaskView::SetData(Task* task) {
    _task = task;
    SetView();
}

engine::GameObject* BaseTaskView::GetRewardImageTransform() const {
    engine::Image* image = _rewardImage.Get();
    return image != nullptr ? &image->gameObject() : nullptr;
}

void BaseTaskView::SetView() {
    // Without a task or its record the look keeps whatever it showed before.
    if (_task == nullptr || !_task->taskPlayerData) return;
    TaskPlayerData& data = *_task->taskPlayerData;
    // A reference into the task's own record, so a replaced id below changes the record and not a
    // copy.
    RewardPlayerData& reward = data.rewardPlayerData;
    DataManager* wallet = DataManager::Instance();
    ItemsFactory* items = ItemsFactory::Instance();
    // Currency and energy ids are not board items, so they skip the replacement lookup. It runs
    // before the picture is set, which therefore shows the new item.
    std::string replaced;
    // The change reaches the saved record with its next save.
    if (wallet != nullptr && items != nullptr && !wallet->IsCurrencyOrEnergy(reward.rewardId) &&
        items->TryGetReplacedItemId(reward.rewardId, replaced))
        reward.rewardId = replaced;
    if (engine::Image* image = _rewardImage.Get())
        image->SetSprite(SpriteHandler::PictureOf(reward.rewardId));
    if (engine::Text* amount = _rewardAmount.Get()) amount->SetText(std::to_string(reward.quantity));
    TaskEngine* bus = TaskEngine::Instance();
    if (engine::Image* icon = _taskIcon.Get(); icon != nullptr && bus != nullptr)
        icon->SetSprite(engine::SpriteLibrary::Get(bus->GetTaskIcon(data.taskID)));
    if (engine::Text* text = _taskDescription.Get(); text != nullptr && bus != nullptr)
        text->SetText(bus->GetTaskTitle(data.taskID));
}

}  // namespace game
