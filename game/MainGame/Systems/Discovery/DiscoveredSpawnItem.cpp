/*
 * Switches one popup slot between filled and empty by toggling its object and its marker; an image
 * that is unset or gone is skipped while the rest still applies.
 */
#include "game/MainGame/Systems/Discovery/DiscoveredSpawnItem.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace game {

void DiscoveredSpawnItem::SetItem(std::shared_ptr<const engine::Sprite> sprite, bool isNew) {
    gameObject().SetActive(true);
    if (engine::Image* image = _itemImage.Get()) image->SetSprite(std::move(sprite));
    if (engine::Image* tag = _newTag.Get()) tag->gameObject().SetActive(isNew);
}

void DiscoveredSpawnItem::ResetItem() {
    if (engine::Image* tag = _newTag.Get()) tag->gameObject().SetActive(false);
    gameObject().SetActive(false);
}

}  // namespace game
