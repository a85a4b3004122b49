#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironmentBar.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironmentHandler.h"

namespace game {

/// Builds the story scene of the game scene: the environment handler with
/// its five environments (room, salon, wardrobe, home, spare), the story
/// camera's movers and the viewport's scroller and floater; and the row of
/// environment tabs over the home. Everything of the story world is drawn
/// by the story camera only (its "Story" layer).
class StoryWorldTemplate final {
public:
    // The room is wider than a 540 x 960 view (5.6 world units): there the room scrolls.
    static constexpr float kScrollHalfWidth = 3.6f;
    static constexpr float kMinCameraWidthInWorld = 7.2f;

    static LumaroEnvironmentHandler& Build(engine::Scene& scene);
    /// The tab row along the bottom of the home, under its buttons; the bar
    /// manager that keeps it sits on owner (the story world's object).
    static LumaroEnvironmentBar& BuildBar(engine::GameObject& homePanel, engine::GameObject& owner);
    /// Puts an object and everything under it on the story layer.
    static void PutOnStoryLayer(engine::GameObject& root);
};

}  // namespace game
