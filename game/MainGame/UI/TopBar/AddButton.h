#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "game/MainGame/UnlockFeature/UNLOCK_TYPE.h"

namespace game {

/// The plus button beside a top-bar counter, leading to the shop or the
/// energy purchase. It never shows before the experience level of its
/// feature kind, whatever a popup asks. On the button's object, for as long
/// as the bar; the top bar tells it each level change.
class AddButton final : public engine::Behaviour {
public:
    engine::Weak<engine::Button> _button;         // set by the template
    UNLOCK_TYPE _unlockType = UNLOCK_TYPE::NONE;  // set by the template
    bool _isUnlocked = false;

    int UnlockLevel() const { return GetUnlockLevel(_unlockType); }
    static int GetUnlockLevel(UNLOCK_TYPE type);
    /// Unlocked from the kind's level on; shows the button when unlocked.
    void CheckForUnlock(int level);
    /// Shown and pressable exactly when flag and unlocked.
    void SetActive(bool flag);

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<AddButton>(*this); }
};

}  // namespace game
