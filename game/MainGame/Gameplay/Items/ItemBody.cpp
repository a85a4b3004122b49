/*
 * Enters an item into the item registry and then, if a discovery handler exists, shows any
 * new-source popup before reporting the item.
 */
#include "game/MainGame/Gameplay/Items/ItemBody.h"

#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"

namespace game {

void ItemBody::Register(BaseItem& item, const IDiscoverableSource* newSource,
                        std::function<void()> onPopupHidden) {
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(&item);
    DiscoveryHandler* book = DiscoveryHandler::Instance();
    // Without a discovery handler, onPopupHidden is never called here.
    if (book == nullptr) return;
    if (newSource != nullptr) book->ShowNewSourceDiscoverPopup(*newSource, std::move(onPopupHidden));
    book->OnItemInstantiate(item);
}

}  // namespace game
