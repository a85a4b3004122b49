/*
 * Remembers a button's authored place and, on Correct, sets it back there or against the nearer
 * view edge.
 */
#include "game/MainGame/LumaroMeta/Scripts/Environment/ViewportFloaterItem.h"

namespace game {

void ViewportFloaterItem::Initialize() {
    if (myTransform.Get() != nullptr) return;
    myTransform = &gameObject();
    originalPosition = transform().position();
    originalRotation = transform().eulerAngles();
}

void ViewportFloaterItem::Correct(engine::Vector3 left, engine::Vector3 right) {
    const float extent = boundArea.extents().x;
    // With a view from -2.8 to 2.8 and an extent of 0.5, the centre may lie from -2.3 to 2.3: a
    // button authored at 3.0 goes to 2.3.
    screenLeftBound = {left.x + extent, originalPosition.y, left.z};
    screenRightBound = {right.x - extent, originalPosition.y, right.z};
    leftBoundRotation = {0.0f, 0.0f, 0.0f};
    rightBoundRotation = {0.0f, 180.0f, 0.0f};
    // Starting from the authored place, not the current one, lets the button return home once the
    // view uncovers it.
    float x = originalPosition.x;
    engine::Vector3 rotation = originalRotation;
    if (screenLeftBound.x > originalPosition.x) {
        x = screenLeftBound.x;
        rotation = leftBoundRotation;
    } else if (originalPosition.x > screenRightBound.x) {
        x = screenRightBound.x;
        rotation = rightBoundRotation;
    }
    engine::GameObject* target = myTransform.Get();
    if (target == nullptr) return;
    target->transform().SetPosition({x, originalPosition.y, originalPosition.z});
    target->transform().SetEulerAngles(rotation);
}

}  // namespace game
