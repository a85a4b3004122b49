/*
 * Polls each frame until the loader's last progress equals 1 and no loading view is active, then
 * switches the flow object on and disables itself. A missing loader keeps it waiting; a missing
 * loading view does not.
 */
#include "game/MainGame/Managers/GameFlowGate.h"

#include <optional>

#include "game/MainGame/Managers/ManagerLoader.h"
#include "game/MainGame/UI/Loading/LoadingView.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"

namespace game {

void GameFlowGate::Update() {
    ManagerLoader* loader = ManagerLoader::Instance();
    if (loader == nullptr || loader->LastProgress() != std::optional<float>(1.0f)) return;
    LoadingView* loading = GlobalUIManager::GetView<LoadingView>();
    if (loading != nullptr && loading->IsActive()) return;
    if (engine::GameObject* flow = gameFlow.Get()) flow->SetActive(true);
    SetEnabled(false);
}

}  // namespace game
