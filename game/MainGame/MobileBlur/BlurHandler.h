#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"

namespace game {

/// Blurs and darkens what a camera shows, behind a view that covers it. For
/// now it only remembers which camera is blurred; the effect itself comes
/// with the visual effects. Program-wide, cleared on a restart.
class BlurHandler final {
public:
    /// Turns the blur of the camera's object on or off; an empty camera does nothing.
    static void ToggleBlur(bool on, engine::GameObject* camera);
    /// Whether the camera's object is blurred now.
    static bool IsBlurred(const engine::GameObject* camera);
};

}  // namespace game
