#pragma once
#include <functional>
#include <memory>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "game/MainGame/UI/BasePopupAnimation.h"

namespace game {

/// Opens a full-screen cover by fading it in over the screen below, and
/// closes it by fading it out, so the next screen fades in as it uncovers,
/// in real time (a paused game still changes screens). It holds taps while
/// it fades in, and lets them through to the next screen as it fades out. On the cover's root
/// with the canvas group it fades; lives as long as that object.
class ScreenFadeAnimation final : public BasePopupAnimation {
public:
    engine::Weak<engine::CanvasGroup> group;  // the cover's alpha; set by the template
    float inSeconds = 0.2f;                   // the old screen fading under the cover
    float outSeconds = 0.45f;                 // the new one fading in from under it

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ScreenFadeAnimation>(*this);
    }

protected:
    void InitAnimationState() override;
    engine::Routine DoShowFx(std::function<void()> onShown) override;
    engine::Routine DoHideFx(std::function<void()> onHidden) override;

private:
    engine::Routine Fade(float from, float to, float seconds);
};

}  // namespace game
