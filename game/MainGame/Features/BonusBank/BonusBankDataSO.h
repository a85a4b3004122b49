#pragma once
#include <memory>
#include <string>

#include "engine/content/ContentFile.h"
#include "game/MainGame/Features/BonusBank/TradeData.h"
#include "game/MainGame/Shop/IAPPurchaseDataSO.h"

namespace game {

/// The gem bank's data asset, read from content/BonusBank/BonusBankDataSO.json:
/// the toast icons, the store item behind the bought claim, the popup's
/// animator states, and the switch, unlock level, trades and claim time that
/// the remote record BonusBankConfig overwrites each start. Shared by the
/// record, the handler and the views for the whole run.
struct BonusBankDataSO {
    static constexpr const char* kContentFile = "BonusBank/BonusBankDataSO";

    std::string emptyIcon;     // sprite of the toast while filling
    std::string progressIcon;  // kept with the icons; the toast does not show it
    std::string completeIcon;  // sprite of the toast once full
    bool isBonusBankEnabled = false;
    int unlockLevel = 0;  // experience level
    TradeData freeRewardData;
    TradeData iapRewardData;
    int claimTime = 72;                                          // hours of the claim window, > 0
    std::shared_ptr<const IAPPurchaseDataSO> iAPPurchaseDataSO;  // the bought claim's store item

    // The popup's animator states.
    std::string lockerInAnimation = "LockerIn";
    std::string idleClaimableAnimation = "IdleClaimable";
    std::string claimAnimation = "Claim";
    std::string afterFreeClaimAnimation = "AfterFreeClaim";

    /// Throws engine::ContentError naming the asset and the field.
    static BonusBankDataSO Load(const engine::ContentFile& file);

    /// A trade that cannot fill a bank (a capacity, target or reward of 0 or
    /// less, no reward id, no action) throws engine::ContentError naming
    /// asset and field: such a bank would be full from the start or never fill.
    static void CheckTrade(const std::string& asset, const std::string& field, const TradeData& trade);
    /// The same for the claim window: 0 hours or less would shut it at once.
    static void CheckClaimTime(const std::string& asset, int claimTime);
};

}  // namespace game
