#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The one object of the restart scene: when it wakes, every scene of the
/// last run is gone, so it clears the program-wide values and listeners and
/// loads the start-up scene afresh, which starts the whole start-up again.
/// Dies with the restart scene when the start-up scene replaces it.
class RestartManager final : public engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace game
