#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

/// The story camera's own parts: it draws the story's layer only (the story
/// world of the game scene), the black tint above that world, and the blur
/// handler that blurs and darkens both while the board is open. The home's
/// panel lets the story show; the board shows it blurred around the board.
class StoryBackdrop final {
public:
    static constexpr int kStoryLayer = 12;

    /// Adds the tint and the "BlurHandler" object to the scene and points the
    /// story camera at the story layer only.
    static void Build(engine::Scene& scene, engine::GameObject& storyCamera);
};

}  // namespace game
