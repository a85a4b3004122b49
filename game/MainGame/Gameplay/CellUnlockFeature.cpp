/*
 * Answers a tap on a locked cell with a toast, and removes the cover when the cell is unlocked,
 * after a cloud animation if the object has one.
 */
#include "game/MainGame/Gameplay/CellUnlockFeature.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/world/Collider2D.h"
#include "game/MainGame/FX/CloudAnimationPlayer.h"
#include "game/MainGame/FX/ToastMessageHandler.h"

namespace game {

void CellUnlockFeature::OnPointerDown() {
    ToastMessageHandler* toasts = ToastMessageHandler::Instance();
    if (toasts == nullptr) return;
    toasts->PlayImageToastMessageAnimation(
        transform().position(), {}, "Complete scenario " + std::to_string(areaId) + " To Unlock this Area");
}

void CellUnlockFeature::UnlockCell() {
    // Without a cloud there is no animation end to wait for, so the cover is destroyed here.
    CloudAnimationPlayer* cloud = GetComponent<CloudAnimationPlayer>();
    if (cloud == nullptr) {
        DestroyUnlockFeature();
        return;
    }
    // The cell takes touches at once; the cloud drifts off and then goes.
    if (engine::Collider2D* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    // The cover may be destroyed while the cloud is still moving, so the callback holds it weakly.
    cloud->PlayCloudOutAnimation([weak = engine::Weak<CellUnlockFeature>(this)] {
        if (CellUnlockFeature* feature = weak.Get()) feature->DestroyUnlockFeature();
    });
}

void CellUnlockFeature::DestroyUnlockFeature() {
    // The guard keeps a call made during the object's own destruction from destroying it again.
    if (!gameObject().IsBeingDestroyed()) engine::DestroyImmediate(gameObject());
}

}  // namespace game
