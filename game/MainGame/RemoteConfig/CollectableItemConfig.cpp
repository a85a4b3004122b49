/*
 * Writes remote quantities into the coin and energy definitions, matching them by position.
 */
#include "game/MainGame/RemoteConfig/CollectableItemConfig.h"

#include <string>

namespace game {

void CollectableItemConfig::Apply() {
    // Each list is matched by itself: three coin definitions with two quantities are skipped, yet
    // the energy list can still apply.
    FillQuantities(coinsItemDataSOs, configData.coinsQuantity, "coinsItemDataSOs");
    FillQuantities(energyItemDataSOs, configData.energyQuantity, "energyItemDataSOs");
}

void CollectableItemConfig::FillQuantities(const std::vector<std::shared_ptr<CollectableItemDataSO>>& items,
                                           const std::vector<int>& quantities, const char* field) const {
    if (items.size() != quantities.size()) return;  // a list for another chain: nothing changes
    // A full pass for unset entries comes first, so a throw leaves this list's quantities
    // unchanged.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i])
            throw engine::ContentError(remoteConfigId, field + ("[" + std::to_string(i) + "]"), "is not set");
    }
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->quantity = quantities[i];
}

}  // namespace game
