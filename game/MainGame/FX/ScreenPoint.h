#pragma once
#include "engine/math/Vector.h"
#include "engine/world/Camera.h"

namespace game {

/// Where a board (world) point shows on screen: the position it takes on the
/// screen canvases of toasts and flights. Unchanged without a main camera.
inline engine::Vector3 ScreenPointOfBoard(engine::Vector3 world) {
    engine::Camera* camera = engine::Camera::main().Get();
    if (camera == nullptr) return world;
    engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y, 0.0f};
}

}  // namespace game
