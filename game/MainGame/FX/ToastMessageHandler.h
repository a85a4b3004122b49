#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// Short messages that rise from where the player did something and fade
/// out ("Sound effects enabled", "Coming Soon!"). Every call shows a new
/// toast at once, a fresh object under the toast holder that removes itself
/// when its animation ends; toasts never queue. One per run, on the canvas
/// that holds the toasts; reach it through ToastMessageHandler::Instance().
/// For now only the text toast; its icon and the picture toasts come with
/// the board's refusals.
class ToastMessageHandler final : public Manager<ToastMessageHandler> {
public:
    engine::Weak<engine::GameObject> toastHolder;        // parent of the toasts; none: this object
    float animationTime = 1.6f;                          // seconds, game time, for one toast
    engine::Vector3 _positionOffset{0.0f, 90.0f, 0.0f};  // end = start + offset, world units
    engine::AnimationCurve moveCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve alphaCurve = engine::AnimationCurve(
        {{0.0f, 0.0f}, {0.1f, 1.0f}, {0.75f, 1.0f}, {1.0f, 0.0f}});  // opacity over the toast

    /// A text toast starting at a world position. The sprite (may be null) is
    /// not drawn yet: the text is centred either way.
    void PlayImageToastMessageAnimation(engine::Vector3 worldStartPosition, engine::SpritePtr sprite,
                                        const std::string& message);

protected:
    void Awake() override;  // reports its loading done at once

private:
    engine::Routine Animate(engine::Weak<engine::GameObject> toast, engine::Vector3 start);
};

}  // namespace game
