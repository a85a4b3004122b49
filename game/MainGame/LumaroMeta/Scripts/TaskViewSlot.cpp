#include "game/MainGame/LumaroMeta/Scripts/TaskViewSlot.h"

#include <utility>

#include "engine/ui/Button.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void TaskViewSlot::ActivateSlot() {
    gameObject().SetActive(true);
}

void TaskViewSlot::OnCompleteButtonClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    engine::Weak<TaskViewSlot> weak(this);
    auto done = [weak] {
        if (TaskViewSlot* slot = weak.Get()) slot->OnExecutionComplete();
    };
    if (performTask) {
        performTask(done);
    } else {
        done();
    }
}

void TaskViewSlot::OnExecutionComplete() {
    if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>()) bar->ShowView();
    if (HomePanel* home = GameplayUIManager::TryGetView<HomePanel>()) home->ShowView();
    if (TaskHook hook = std::exchange(onTaskCompleteInTutorial, nullptr)) hook(taskData.get());
}

void TaskViewSlot::SetInteraction(bool flag) {
    engine::GameObject* object = taskCompleteButton.Get();
    if (engine::Button* button = object == nullptr ? nullptr : object->GetComponent<engine::Button>())
        button->interactable = flag;
}

}  // namespace game
