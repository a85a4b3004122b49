#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// A side widget of the board screen's side strip that grows in when shown
/// and shrinks out when hidden, along GameplayLayoutHandler's curve, while
/// the strip is laid out again each frame so its neighbours follow. It stays
/// active while it shrinks, so a request to show it again meanwhile is
/// ignored and the shrink completes. A component on the widget; lives with it.
class CoreLayoutElement final : public engine::Behaviour {
public:
    float time = 2.0f;  // seconds of game time for one grow or shrink; <= 0 = within a frame

    /// Grows the widget in (true) or shrinks it out (false); nothing when the
    /// object's active state is already `value`. A running change is replaced.
    void SetActive(bool value);
    bool IsScaling() const { return scaleRoutine.has_value(); }

private:
    engine::Routine Scale(bool growing);

    std::optional<engine::RoutineHandle> scaleRoutine;  // the running grow or shrink; cleared at its end
};

}  // namespace game
