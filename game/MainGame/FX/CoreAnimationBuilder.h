#pragma once
#include "engine/core/GameObject.h"
#include "engine/world/SpriteRenderer.h"
#include "game/MainGame/FX/BoardFxDataSO.h"

namespace game {

class CoreAnimationManager;
class ItemMergeHintManager;
class Timer;

/// Builds the board's animation objects from the effect content and hands
/// the per-item effects (cool-down clock, energy pulse, bubble shimmer, cloud)
/// their tuning. Objects made under the board's root:
///   CoreGameplay/Animations            CoreAnimationManager and the motion components
///   CoreGameplay/Animations/Particles  CoreItemMergingAnimation; one-shot effects live here
///   CoreGameplay/Animations/Particles/MergeMarker  the marker over a valid merge target
///   CoreGameplay/BoardParent/Flying    parent of items in flight
/// and the hint animations on the merge hint's object.
class CoreAnimationBuilder final {
public:
    static CoreAnimationManager& Build(engine::GameObject& root, engine::GameObject& boardParent,
                                       std::shared_ptr<const BoardFxDataSO> fx, ItemMergeHintManager& hint);

    /// The fading cloud on a locked cell's cover.
    static void AddCloud(engine::GameObject& cover, const BoardFxDataSO& fx);
    /// The clock-end effect and energy pulse on an item's timer; the energy mark
    /// may be none. Tuned from the live board's effects; defaults without one.
    static void AddClockEffects(engine::GameObject& item, Timer& timer, engine::GameObject* energyMark);
    /// The bubble's skin: a shimmering material on a skin with a highlight.
    static void AddBubbleShimmer(engine::GameObject& item, engine::SpriteRenderer& renderer);
    /// The serve-ready glow of an order card on its glow object.
    static void AddOrderHighLight(engine::GameObject& glowObject, engine::GameObject& glowImage,
                                  engine::GameObject* goButton);
    /// The burst a box plays as it opens.
    static void AddBoxBurst(engine::GameObject& box);
    /// Turning rays drawn behind a source's ready mark, at the given sorting order.
    static void AddReadyRays(engine::GameObject& mark, int order);
};

}  // namespace game
