#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The mark of a tester widget (a button, a panel). Widgets are built
/// switched on; the first time one becomes active it registers with the
/// debug gate, which hides it again unless debug mode is on, and shows or
/// hides it with every change of the gate after that. Without a gate the
/// widget hides itself. It deregisters when destroyed.
class DebugUtilityComponent final : public engine::Behaviour {
public:
    /// Switches the widget's object, only when that changes its own state.
    void SetActive(bool value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool registered_ = false;
};

}  // namespace game
