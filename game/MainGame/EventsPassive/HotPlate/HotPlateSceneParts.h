#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Weak.h"

namespace game {

class BaseView;

/// Where Hot Plate stands in the game's scenes: its plate view and the
/// panels over it on the gameplay canvas, and its button in the home's
/// live-events column. Only the scene builders call it.
class HotPlateSceneParts final {
public:
    /// The plate, start, game-over, claim and give-up views (to register with
    /// the gameplay views, in that order) and the home button.
    static std::vector<engine::Weak<BaseView>> BuildGame(engine::GameObject& canvas,
                                                         engine::GameObject& home);
    /// The manager reads the asset its remote record writes.
    static void BindAsset(engine::Scene& scene, engine::GameObject& remoteConfig);
};

}  // namespace game
