#pragma once
#include "game/MainGame/Debug/HiddenTapWindow.h"

namespace game {

/// The hidden way to the keyword panel: a clear tap target over the home's
/// title. Fifteen taps within a window open the panel once. Taps count only
/// while the debug gate permits the tools, and only then does the target
/// take taps at all: in the normal run a tap or a hold there reaches the
/// story behind, as before. Lives on the target.
class HiddenDebugUtility final : public HiddenTapWindow {
protected:
    void OnEnable() override;
    bool IsAllowed() const override;
    void OnGesture() override;  // opens the keyword panel
};

}  // namespace game
