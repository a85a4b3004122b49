#pragma once
#include <string>

#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The shop's daily-deal and flash-sale events.
/// One per run, on the analytics
/// object of the start-up scene; the helpers are static and work without it.
class DealAnalyticsHandler final : public Manager<DealAnalyticsHandler> {
public:
    static void DailyDealFree(const std::string& itemId, int levelNo);
    static void DailyDealAdAttempt(const std::string& itemId, int levelNo);
    static void DailyDealAdSuccess(const std::string& itemId, int levelNo);
    /// the stock left is not reported
    static void DailyDealGem(const std::string& itemId, int levelNo, int gemCount, int stockLeft);
    /// price and stock are not reported
    static void DailyDealCoin(const std::string& itemId, int levelNo, int coinSpent, int stockLeft);
    /// second service only
    static void DailyDealOnFocus(const std::string& source);
    /// price and stock are not reported
    static void FlashSaleCoin(const std::string& itemId, int levelNo, int coinSpent, int stockLeft);
    static void FlashSaleGem(const std::string& itemId, int levelNo, int gemSpent, int stockLeft);
    static void FlashSaleReset(int levelNo);
    static void FlashSaleResetAdAttempted(int levelNo);
    static void FlashSaleResetAdSuccess(int levelNo);
    static void FlashSaleResetGemSuccess(int levelNo);
    /// second service only
    static void FlashSaleOnFocus(const std::string& source);
};

}  // namespace game
