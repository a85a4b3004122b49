/*
 * Loads the shop's product table and answers lookups by item name. Load reads the whole list, then
 * stops at the first broken entry by throwing, so a table it returns has passed every check here.
 * Find relies on the names being unique: it takes the first match.
 */
#include "game/MainGame/Shop/StoreProductsDataSO.h"

#include <set>

#include "engine/content/ContentError.h"

namespace game {

const StoreProductData* StoreProductsDataSO::Find(std::string_view itemName) const {
    // The result points into products, so it holds only while this table lives and the list is not
    // changed.
    for (const StoreProductData& product : products)
        if (product.itemName == itemName) return &product;
    return nullptr;
}

StoreProductsDataSO StoreProductsDataSO::Load(const engine::ContentFile& file) {
    StoreProductsDataSO table = file.Read<StoreProductsDataSO>();
    std::set<std::string> names;
    for (std::size_t i = 0; i < table.products.size(); ++i) {
        const StoreProductData& product = table.products[i];
        const std::string field = "products[" + std::to_string(i) + "]";
        if (product.itemName.empty())
            throw engine::ContentError(file.Name(), field + ".itemName", "is empty");
        if (!names.insert(product.itemName).second)
            throw engine::ContentError(file.Name(), field + ".itemName",
                                       "repeats \"" + product.itemName + "\"");
        if (product.priceLabel.empty())
            throw engine::ContentError(file.Name(), field + ".priceLabel", "is empty");
        // An empty reward list passes, since there is nothing to loop over; a reward with quantity
        // 0 or less, or without an id, is refused.
        for (const RewardData& reward : product.rewards)
            if (reward.quantity <= 0 || reward.Id().empty())
                throw engine::ContentError(file.Name(), field + ".rewards", "holds an empty reward");
    }
    return table;
}

}  // namespace game
