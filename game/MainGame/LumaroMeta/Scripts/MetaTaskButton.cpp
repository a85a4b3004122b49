#include "game/MainGame/LumaroMeta/Scripts/MetaTaskButton.h"

#include "game/MainGame/LumaroMeta/Scripts/TaskView.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void MetaTaskButton::OnButtonClick() {
    if (TaskView* view = GameplayUIManager::GetView<TaskView>(); view != nullptr && !view->IsActive())
        view->ShowViewInQueue();
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

}  // namespace game
