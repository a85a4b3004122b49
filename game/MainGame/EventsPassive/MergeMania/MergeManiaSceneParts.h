#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Weak.h"

namespace game {

class BaseView;

/// Where Merge Mania stands in the game's scenes: its bar at the head of
/// the home's live-events column, its play view and its end view. Only the
/// scene builders call it.
class MergeManiaSceneParts final {
public:
    /// The bar on the home; the two popups, to register with the gameplay views.
    static std::vector<engine::Weak<BaseView>> BuildGame(engine::GameObject& canvas,
                                                         engine::GameObject& home);
    /// The event's asset, as the remote record will overwrite it.
    static void BindAsset(engine::Scene& scene, engine::GameObject& remoteConfig);
};

}  // namespace game
