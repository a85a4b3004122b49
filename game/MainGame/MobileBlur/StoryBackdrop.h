#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

/// What the story camera shows until the story's rooms exist: a picture of
/// the home (content/Sprites/Home/HomeBackdrop) on the story's own layer,
/// the black tint above it, and the blur handler that blurs and darkens both
/// while the board is open. The home's panel lets the picture show; the
/// board shows it blurred around the board.
class StoryBackdrop final {
public:
    static constexpr int kStoryLayer = 12;

    /// Adds the backdrop, the tint and the "BlurHandler" object to the scene
    /// and points the story camera at the story layer only.
    static void Build(engine::Scene& scene, engine::GameObject& storyCamera);
};

}  // namespace game
