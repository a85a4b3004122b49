/*
 * Hands a wait step's continuation on to the source discovery view, to be run when its hiding
 * completes; this object keeps no copy.
 */
#include "game/MainGame/Tutorial/Helpers/TutorialViewHideTask.h"

#include "game/MainGame/Systems/Discovery/SourceDiscoveryView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void TutorialViewHideTask::WaitRegisterForHideView(std::function<void()> callback) {
    if (SourceDiscoveryView* view = GameplayUIManager::GetView<SourceDiscoveryView>())
        view->RegisterOnHideComplete(std::move(callback));
}

TutorialOperations TutorialViewHideTask::Operations() {
    return {{"WaitRegisterForHideView", {TutorialValueKind::Action, [this](const TutorialValue& value) {
                                             // A value that holds something other than a function
                                             // gives null here and registers nothing.
                                             if (const auto* action =
                                                     std::get_if<std::function<void()>>(&value))
                                                 WaitRegisterForHideView(*action);
                                         }}}};
}

}  // namespace game
