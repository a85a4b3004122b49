#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// A plainer two-choice popup for the cloud copy (cloud or this device)
/// without the wallet figures. Built with the game scene, but the game asks
/// with DataConflictView, so nothing opens it yet. A view of
/// GameplayUIManager; lives as long as its object.
class DataSyncView final : public BaseView {
public:
    std::function<void()> onCloud;
    std::function<void()> onLocal;
    bool isForced = false;  // handed over by the caller; the popup offers no close either way

    void Show(std::function<void()> cloud, std::function<void()> local, bool forced);
    void OnCloudClick();
    void OnLocalClick();

    static DataSyncView& Template(engine::GameObject& canvas);

private:
    void Choose(std::function<void()>& action);
};

}  // namespace game
