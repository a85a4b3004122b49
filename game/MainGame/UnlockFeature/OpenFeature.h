#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace game {

/// A plainer gate than UnlockFeature: its object shows from an experience
/// level set by the scene builder, with no unlock action. A component on
/// the gated object; it listens from Init until it is destroyed. Whatever
/// calls Init is scene wiring.
class OpenFeature final : public engine::Behaviour {
public:
    int unlockLevel = 0;  // set by the scene builder

    /// Shows or hides the object by the current level and listens for level changes.
    void Init();
    /// Shows or hides the object by the current level again.
    void UnlockIfRequired();
    bool CanSetToAvailable() const;  // XP level >= unlockLevel
    void SetFeature(bool isActive) { gameObject().SetActive(isActive); }
    /// Shows the object when the new level is exactly unlockLevel, once.
    void OnLevelChange(int level);

private:
    bool _isUnlocked = false;
    engine::Subscription levelChange_;
};

}  // namespace game
