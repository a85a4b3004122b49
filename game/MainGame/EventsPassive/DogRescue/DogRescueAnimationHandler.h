#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

class DogRescueEventTokenCollectAnimation;

/// Starts the token flights of the two events whose board items carry
/// tokens: the Dog Rescue tokens and the Balloon Rise balloons. Each flight
/// is a fresh copy of the event's template under this object (a screen
/// canvas over the board and its popups) and lands on the event's board
/// widget. A manager of the game scene for the whole run.
class DogRescueAnimationHandler final : public Manager<DogRescueAnimationHandler> {
public:
    static constexpr int kSortingOrder = 465;  // over the board's widgets, under the reward flights

    engine::Template dogRescueTokenAnimation;    // set by Build
    engine::Template balloonRiseTokenAnimation;  // set by Build

    DogRescueEventTokenCollectAnimation* PlayDogResceEventTokenCollectionAnimation(
        const ComponentId& itemId, engine::Vector3 itemPosition, int objectCount, float spreadValue,
        std::function<void()> action);
    /// Lands on the board's Balloon Rise widget; without one, where it started.
    DogRescueEventTokenCollectAnimation* PlayBalloonRiseEventTokenCollectionAnimation(
        const ComponentId& itemId, engine::Vector3 itemPosition, int objectCount, float spreadValue,
        std::function<void()> action);

    /// The handler on its own canvas in the scene, with both flight templates:
    /// five icons of the event's token and five bursts each.
    static DogRescueAnimationHandler& Build(engine::GameObject& parent);

private:
    DogRescueEventTokenCollectAnimation* Play(const engine::Template& prefab, const ComponentId& itemId,
                                              engine::Vector3 itemPosition, engine::GameObject* end,
                                              int objectCount, float spreadValue,
                                              std::function<void()> action);
};

}  // namespace game
