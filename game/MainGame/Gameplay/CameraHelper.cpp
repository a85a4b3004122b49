/*
 * Start finds the camera on its own object and sizes it once from the safe area; the arithmetic is
 * kept in a static function that needs no camera.
 */
#include "game/MainGame/Gameplay/CameraHelper.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace game {

float CameraHelper::OrthographicSize(float width, float height, float topPercent, float bottomPercent) {
    float available = height - height * topPercent / 100.0f - height * bottomPercent / 100.0f;
    // With height 1000 and bars of 12 and 18 percent, 700 is free. Width 800 exceeds it and gives
    // 9 / 700 * 1000 / 2, about 6.43; width 500 gives 1000 * 8 / 500 / 2 = 8.
    if (width > available) return (9.0f / available) * height * 0.5f;
    return (height * 8.0f / width) * 0.5f;
}

void CameraHelper::Start() {
    coreCamera = GetComponent<engine::Camera>();
    SetOrthographicSize();
}

void CameraHelper::SetOrthographicSize() {
    engine::Camera* camera = coreCamera.Get();
    if (camera == nullptr) return;
    engine::Screen::SafeArea area = engine::Screen::safeArea();
    // An empty safe area would lead to a division by zero, so the camera keeps its size.
    if (area.width <= 0 || area.height <= 0) return;
    camera->orthographicSize =
        OrthographicSize(area.width, area.height, topBarHeightInPercentage, bottomBarHeightInPercentage);
}

}  // namespace game
