/*
 * Shows or hides the picture and ticks of one stored item by switching its images on and off.
 * SetView fills the picture from the item and OnExitStorage hides everything again. The enabled
 * state of imageItem is also the record of occupancy: IsViewActive reads it, and
 * StorageSlot::IsEmpty relies on that.
 */
#include "game/MainGame/Systems/Storage/StorageSlotItemView.h"

#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/ItemSpawnAnimation.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"

namespace game {

void StorageSlotItemView::SetImageEnableState(engine::Image* image, bool enabled) {
    if (image != nullptr && image->enabled() != enabled) image->SetEnabled(enabled);
}

void StorageSlotItemView::SetView(BaseItem& item) {
    if (engine::Image* picture = imageItem.Get()) {
        engine::SpriteRenderer* renderer = item.spriteRenderer.Get();
        picture->SetSprite(renderer != nullptr ? renderer->sprite : nullptr);
        // Enabled even when the item has no sprite, so the slot still counts as occupied.
        SetImageEnableState(picture, true);
    }
    RefreshMaxTick(item);
    RefreshGreenTick(item);
    if (ItemSpawnAnimation* pop = CoreAnimationManager::Spawn())
        pop->PlayItemSpawnAnimation(transform(), {}, false);
}

void StorageSlotItemView::OnExitStorage() {
    // The sprite stays assigned; disabling the image is what frees the slot.
    SetImageEnableState(imageItem.Get(), false);
    SetImageEnableState(imageGreenTick.Get(), false);
    SetImageEnableState(imageMaxTick.Get(), false);
}

void StorageSlotItemView::RefreshGreenTick(const BaseItem& item) {
    GameStorageHandler* storage = GameStorageHandler::Instance();
    SetImageEnableState(imageGreenTick.Get(), storage != nullptr && storage->CanGreenTickEnable(item));
}

void StorageSlotItemView::RefreshMaxTick(const BaseItem& item) {
    const BaseItemDataSO* definition = item.GetBaseItemDataSO();
    SetImageEnableState(imageMaxTick.Get(),
                        definition != nullptr && definition->IsMaxLevel() && definition->level != 1);
}

void StorageSlotItemView::SetParent(engine::Transform& parent) {
    // The reset that follows drops any offset or scale left from the previous slot, so the picture
    // sits exactly on its new parent.
    transform().SetParent(&parent, false);
    transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

bool StorageSlotItemView::IsViewActive() const {
    engine::Image* picture = imageItem.Get();
    return picture != nullptr && picture->enabled();
}

}  // namespace game
