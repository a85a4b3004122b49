#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"

namespace game {

/// Switches the game flow's object on once the start-up is over: every
/// manager of the list is up and the loading screen has handed over to the
/// transition. The game manager's first frame then opens the home behind
/// that transition instead of under a loading screen still filling its bar.
/// Sits in the start-up scene; does its one job, then switches itself off.
class GameFlowGate final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject>
        gameFlow;  // the inactive object of the GameManager; set by the scene builder

protected:
    void Update() override;
};

}  // namespace game
