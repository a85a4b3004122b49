#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Weak.h"

namespace game {

class BaseView;

/// Where the gem bank stands in the game's scenes: its popup with the
/// give-up question beside it, and its button in the home's daily-features
/// column. Only the scene builders call it.
class BonusBankSceneParts final {
public:
    /// The views to register with the gameplay views, and the home button.
    static std::vector<engine::Weak<BaseView>> BuildGame(engine::GameObject& canvas,
                                                         engine::GameObject& home);
    /// The bank's asset, as the remote record will overwrite it.
    static void BindAsset(engine::Scene& scene, engine::GameObject& remoteConfig);
};

}  // namespace game
