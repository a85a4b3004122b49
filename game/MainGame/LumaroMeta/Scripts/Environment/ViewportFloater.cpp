/*
 * Pins a list of items between the left and right edges of what a camera currently sees. Init and
 * SetFloaterItems may come in either order, since both run the items' one-time Initialize, but
 * nothing is corrected until Init has supplied a camera.
 */
#include "game/MainGame/LumaroMeta/Scripts/Environment/ViewportFloater.h"

namespace game {

void ViewportFloater::Init(engine::Camera& camera) {
    targetCamera = &camera;
    lastCameraPosition = camera.transform().position();
    screenBottomLeft = {0.0f, 0.0f, boundOffsetZ};
    screenTopRight = {1.0f, 1.0f, boundOffsetZ};
    InitializeItems();
}

void ViewportFloater::SetFloaterItems(const std::vector<engine::Weak<ViewportFloaterItem>>& floaterItems) {
    items = floaterItems;
    itemsChanged_ = true;
    InitializeItems();
}

void ViewportFloater::InitializeItems() {
    for (const engine::Weak<ViewportFloaterItem>& weak : items)
        if (ViewportFloaterItem* item = weak.Get()) item->Initialize();
}

void ViewportFloater::Update() {
    engine::Camera* camera = targetCamera.Get();
    if (camera == nullptr) return;
    const engine::Vector3 position = camera->transform().position();
    // A resting camera costs one comparison. The flag is cleared only below the camera check, so a
    // list handed over before Init still gets its first pass.
    if (position == lastCameraPosition && !itemsChanged_) return;
    lastCameraPosition = position;
    itemsChanged_ = false;
    for (const engine::Weak<ViewportFloaterItem>& weak : items) {
        ViewportFloaterItem* item = weak.Get();
        if (item == nullptr) continue;
        engine::Vector3 left = camera->ViewportToWorldPoint(screenBottomLeft);
        engine::Vector3 right = camera->ViewportToWorldPoint(screenTopRight);
        left.z = right.z = boundOffsetZ;
        item->Correct(left, right);
    }
}

}  // namespace game
