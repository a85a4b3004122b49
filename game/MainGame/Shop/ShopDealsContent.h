#pragma once
#include <memory>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/math/AnimationCurve.h"
#include "game/MainGame/Shop/DailyDealsDataSO.h"
#include "game/MainGame/Shop/DealSO.h"
#include "game/MainGame/Shop/FlashSaleDataSO.h"
#include "game/MainGame/Shop/MultiRewardDataSO.h"
#include "game/MainGame/Shop/PackageSaleDataSO.h"

namespace game {

/// The shop's authored deals and layout, read from content/Shop/ShopDeals.json:
/// the daily-deal sets, the flash sale, the featured set, the
/// starter pack and packages, the gem and note packs, and the section scroll.
struct ShopDealsContent {
    static constexpr const char* kContentFile = "Shop/ShopDeals";

    std::vector<DailyDealsDataSO> dailyDeals;
    FlashSaleDataSO flashSale;
    std::vector<RewardData> flashRefreshPrices;  // by refresh count; not empty
    DealSO featured;
    int intervalInDays = 3;
    PackageSaleDataSO starterPack;
    std::vector<PackageSaleDataSO> packages;
    std::vector<MultiRewardDataSO> gemPacks;
    std::vector<MultiRewardDataSO> notePacks;
    float coinValue = 0.0f;
    float gemValue = 0.0f;
    float noteValue = 0.0f;
    float scrollTime = 0.75f;
    engine::AnimationCurve animationCurve;

    /// Throws engine::ContentError naming the asset and the field.
    static ShopDealsContent Load(const engine::ContentFile& file);
    /// A price as content writes it: {"kind": "Free" | "Ad" | "Currency" | "IAP", ...}.
    static std::shared_ptr<const BasePurchaseDataSO> ReadPrice(const engine::ContentFile& file,
                                                               const std::string& field,
                                                               const engine::json::Value& value);
    static RewardData ReadReward(const engine::ContentFile& file, const std::string& field,
                                 const engine::json::Value& value);
};

}  // namespace game
