/*
 * Turns one progress value into both the image's fill amount and the ring's rotation.
 */
#include "game/MainGame/UI/Loading/CircularLoadingBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void CircularLoadingBar::SetActive(bool flag) {
    gameObject().SetActive(flag);
}

void CircularLoadingBar::SetFill(float fill) {
    // std::clamp would let NaN through to the image and the angle.
    _fill = std::isnan(fill) ? 0.0f : std::clamp(fill, 0.0f, 1.0f);
    if (engine::Image* image = _image.Get()) image->SetFillAmount(_fill);
    if (engine::RectTransform* rect = _rectTransform.Get()) {
        engine::Transform& transform = rect->transform();
        engine::Vector3 angles = transform.localEulerAngles();
        // Only z changes: a fill of 0.25 gives 90 degrees.
        transform.SetLocalEulerAngles({angles.x, angles.y, _fill * 360.0f});
    }
}

}  // namespace game
