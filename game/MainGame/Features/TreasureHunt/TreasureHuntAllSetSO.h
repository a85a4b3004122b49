#pragma once
#include <memory>
#include <vector>

#include "engine/content/ContentFile.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntSetData.h"
#include "game/MainGame/Shop/BasePurchaseDataSO.h"

namespace game {

/// The Treasure Hunt's data asset, read from content/TreasureHunt/TreasureHuntAllSetSO.json:
/// its switch, unlock level and refresh interval (which its remote record
/// overwrites at start-up), the card sets in rotation order and the purchase
/// table. Shared by the record and the feature for the whole run.
struct TreasureHuntAllSetSO {
    static constexpr const char* kContentFile = "TreasureHunt/TreasureHuntAllSetSO";
    static constexpr int kMinRefreshInterval = 24;  // hours: a new end always lies ahead

    bool isEnable = false;
    int unlockAt = 8;          // experience level
    int refreshInterval = 24;  // hours from the local midnight a set was picked to its end
    std::vector<TreasureHuntSetData> treasureHuntSetDataSOs;  // at least one, none empty
    std::vector<TreasureHuntPurchaseData> treasureHuntPurchaseData;

    /// The first entry's purchase data of that type; none when the table has none.
    std::shared_ptr<const BasePurchaseDataSO> GetPurchaseDataSO(TreasureHuntPurchaseType type) const;

    /// Throws engine::ContentError naming the asset and the field.
    static TreasureHuntAllSetSO Load(const engine::ContentFile& file);
};

}  // namespace game
