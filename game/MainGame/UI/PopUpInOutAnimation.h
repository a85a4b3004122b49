#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/MainGame/UI/BasePopupAnimation.h"
#include "game/MainGame/UI/PopUpAnimationDataSO.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

/// Opens a popup by scaling its parts in one after another while a dark
/// background and the popup's transparency fade in, and closes it the other
/// way round. Runs entirely on real time (unscaled frame time and real-time
/// waits), so popups still animate while the game is slowed or stopped. On a
/// popup view's object; lives as long as it.
class PopUpInOutAnimation final : public BasePopupAnimation {
public:
    std::shared_ptr<const PopUpAnimationDataSO> _popUpAnimationDataSO;  // shared by many popups; required
    engine::Weak<engine::CanvasGroup> _popUpCanvasGroup;        // faded; takes input only when fully shown
    engine::Weak<engine::Image> _blackBase;                     // behind the popup; follows bgColor
    std::vector<engine::Weak<engine::RectTransform>> _objects;  // scaled in first to last, out last to first

    /// Switches every part off at once and runs onHidden.
    void OnHideViewWithoutFX(std::function<void()> onHidden);

protected:
    void InitAnimationState() override;
    engine::Routine DoShowFx(std::function<void()> onShown) override;
    engine::Routine DoHideFx(std::function<void()> onHidden) override;
    engine::Routine BackgroundInAnimation() override;
    engine::Routine BackgroundOutAnimation() override;

private:
    /// Scales part from `from` to `to` along the two curves over `duration`
    /// real seconds, with no clamping (curves may overshoot for a bounce).
    engine::Routine LerpObject(engine::Weak<engine::RectTransform> part, engine::Vector3 from,
                               engine::Vector3 to, const engine::AnimationCurve* xCurve,
                               const engine::AnimationCurve* yCurve, float duration);
    /// Background colour at `colourAt`, transparency from `alphaFrom` towards
    /// `alphaTo` at background progress q.
    void ApplyBackground(float colourAt, float alphaFrom, float alphaTo, float q);
    void SetInteractable(bool interactable);
    const PopUpAnimationDataSO& Data() const;
};

}  // namespace game
