#include "game/MainGame/Gameplay/CellUnlockFeature.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/MainGame/FX/ToastMessageHandler.h"

namespace game {

void CellUnlockFeature::OnPointerDown() {
    ToastMessageHandler* toasts = ToastMessageHandler::Instance();
    if (toasts == nullptr) return;
    toasts->PlayImageToastMessageAnimation(
        transform().position(), {}, "Complete scenario " + std::to_string(areaId) + " To Unlock this Area");
}

void CellUnlockFeature::UnlockCell() {
    // The cloud-out animation belongs to the effects; until it exists the cover goes at once.
    DestroyUnlockFeature();
}

void CellUnlockFeature::DestroyUnlockFeature() {
    if (!gameObject().IsBeingDestroyed()) engine::DestroyImmediate(gameObject());
}

}  // namespace game
