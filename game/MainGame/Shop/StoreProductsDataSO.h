#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/json/Json.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// One store product as the game knows it: the store's item name and what a
/// purchase of it gives when nothing else says so (a payment whose purchase
/// record was lost). Price label and price are the store's; they are listed
/// here because the simulated store reads the same table. A product without
/// rewards is a feature's own (an event's extension): its feature delivers it.
struct StoreProductData {
    std::string itemName;
    std::string priceLabel;
    double price = 0;
    std::vector<RewardData> rewards;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoreProductData, itemName, priceLabel, price, rewards)

/// The product table, content/Shop/StoreProducts.json.
struct StoreProductsDataSO {
    static constexpr const char* kContentFile = "Shop/StoreProducts";

    std::vector<StoreProductData> products;  // item names unique and not empty; no empty reward

    /// The product of that name, or none.
    const StoreProductData* Find(std::string_view itemName) const;

    /// Throws engine::ContentError naming the asset and the field.
    static StoreProductsDataSO Load(const engine::ContentFile& file);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoreProductsDataSO, products)

}  // namespace game
