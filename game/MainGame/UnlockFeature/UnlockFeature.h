#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "game/MainGame/UnlockFeature/BaseUnlockAction.h"
#include "game/MainGame/UnlockFeature/UNLOCK_TYPE.h"

namespace game {

/// Keeps a button or panel hidden until the experience level reaches the
/// fixed unlock level of its feature kind, then shows it and runs its unlock
/// action. A component on the gated object itself, so it must not stop
/// listening when that object is hidden: it listens from Initialize until it
/// is destroyed. The board's gates are initialised at each board entry, the
/// home's shop gate each time the home shows.
class UnlockFeature final : public engine::Behaviour {
public:
    UNLOCK_TYPE _featureUnlockType = UNLOCK_TYPE::NONE;  // set by the scene builder
    engine::Weak<BaseUnlockAction> unlockAction;         // may be empty; set by the scene builder

    /// Shows or hides the object by the current level (running the action
    /// when shown) and listens for level changes.
    void Initialize();
    /// XP level >= the kind's unlock level; true for a gate never initialised.
    bool CanUnlock() const;
    /// Activates or deactivates the object; when activating, runs the unlock
    /// action with the kind's name.
    void SetFeature(bool isActive);
    /// Unlocks when the new level is exactly the unlock level and the gate
    /// is still locked. The level rises one step at a time, so equality
    /// catches every unlock.
    void OnLevelChange(int level);
    /// Shows or hides by the current level again, without listening.
    void RefreshFeature();

    /// The unlock level of a kind; 0 (open from the start) for every kind without one.
    static int GetUnlockLevel(UNLOCK_TYPE type);

    int UnlockLevel() const { return _unlockLevel; }
    bool IsUnlocked() const { return _isUnlocked; }

private:
    int _unlockLevel = 0;  // filled in by Initialize
    bool _isUnlocked = false;
    engine::Subscription levelChange_;  // kept while the object lives, hidden or not
};

}  // namespace game
