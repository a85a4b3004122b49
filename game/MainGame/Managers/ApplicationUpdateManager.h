#pragma once
#include "engine/core/Weak.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

class ApplicationUpdateConfig;

/// Holds the start-up until the remote build check lets the game go on: a
/// build older than the remote latest is offered the update (with a later
/// button while it is not below the remote minimum); a build below the
/// minimum stays on the prompt for good. One manager of the start-up list;
/// lives for the run.
class ApplicationUpdateManager final : public Manager<ApplicationUpdateManager> {
public:
    bool canHelp = false;                          // lets a hidden developer shortcut work
    engine::Weak<ApplicationUpdateConfig> config;  // the remote record; set by the scene builder

    /// The check; reports the start-up step done when the game may go on.
    void CheckForUpdate();

protected:
    void Awake() override;
};

}  // namespace game
