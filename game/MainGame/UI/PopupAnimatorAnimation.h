#pragma once
#include <functional>
#include <string>

#include "engine/core/Weak.h"
#include "game/MainGame/UI/BasePopupAnimation.h"

namespace engine {
class Animator;
}

namespace game {

/// Opens and closes a popup by playing two named states of its animator and
/// waiting for their clips, in game time (scaled: a stopped game holds the
/// popup). On a popup view's object; lives as long as it.
class PopupAnimatorAnimation final : public BasePopupAnimation {
public:
    engine::Weak<engine::Animator> animator;    // the view's animator
    std::string inAnimation = "InAnimation";    // state played when showing
    std::string outAnimation = "OutAnimation";  // state played when hiding

    /// Seconds of the controller's first clip of that name; 0 when there is none.
    float GetClipLength(const std::string& clipName) const;

protected:
    engine::Routine DoShowFx(std::function<void()> onShown) override;
    engine::Routine DoHideFx(std::function<void()> onHidden) override;

private:
    engine::Routine PlayAndWait(std::string state, std::function<void()> onDone);
};

}  // namespace game
