#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "game/MainGame/CloudDataSaveing/CloudSaveSet.h"
#include "game/MainGame/CloudDataSaveing/DataConflictViewConfig.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

/// The choice between the progress in the cloud and the progress on this
/// device, when another device wrote the cloud copy since this one last saw
/// it: each side shows its coins, gems and experience level. BackendManager
/// opens it and does what the player chose. A view of GameplayUIManager;
/// lives as long as its object.
class DataConflictView final : public BaseView {
public:
    static constexpr const char* kTitle = "Choose your progress";

    DataConflictViewConfig serverData;  // set by the template
    DataConflictViewConfig localData;   // set by the template
    std::function<void()> saveCloudDataToLocal;
    std::function<void()> clearServerDataAndSaveLocalToServer;

    /// Keeps both actions, fills the cloud side from the server's wallet and
    /// this side from the wallet as last saved, and opens.
    void Show(std::function<void()> keepCloud, std::function<void()> keepLocal,
              const CloudSaveSet::ServerData& server);

    void OnSaveServerData();  // keep the cloud progress
    void OnLocalData();       // keep this device's progress

    static DataConflictView& Template(engine::GameObject& canvas);

private:
    void Choose(std::function<void()>& action);
};

}  // namespace game
