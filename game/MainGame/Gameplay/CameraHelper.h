#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/world/Camera.h"

namespace game {

/// Sizes the board camera so the board fits between the top and bottom bars:
/// 9 world units of the free height on a wide screen, 8 of the width on a
/// narrow one. On the board camera's object; sizes it when it starts.
class CameraHelper final : public engine::Behaviour {
public:
    static inline engine::Weak<engine::Camera> coreCamera;  // the board camera that started last

    float topBarHeightInPercentage = 12.0f;     // of the safe height
    float bottomBarHeightInPercentage = 18.0f;  // of the safe height

    void SetOrthographicSize();
    /// Half the visible height for a safe area of width x height pixels.
    static float OrthographicSize(float width, float height, float topPercent, float bottomPercent);

protected:
    void Start() override;
};

}  // namespace game
