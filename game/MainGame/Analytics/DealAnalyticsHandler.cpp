/*
 * Reports daily-deal and flash-sale steps along two paths: the purchase, ad and reset helpers send
 * a named event with its default design id, while the two focus helpers send a design id alone. A
 * value left out of the Add calls reaches neither service, since the default id is made by those
 * same calls. Nothing is kept between calls, so pairing an attempt with its success is up to the
 * caller.
 */
#include "game/MainGame/Analytics/DealAnalyticsHandler.h"

#include "game/MainGame/Analytics/AnalyticsEvent.h"
#include "game/MainGame/Analytics/CommonAnalyticsConstants.h"

namespace game {

void DealAnalyticsHandler::DailyDealFree(const std::string& itemId, int levelNo) {
    AnalyticsEvent("DailyDealFree")
        .Add(CommonAnalyticsConstants::ITEM_ID, itemId)
        .Add(CommonAnalyticsConstants::LEVEL_NO, levelNo)
        .Send();
}

// Takes the same values in the same order as DailyDealAdSuccess, so the two ids differ in the name
// alone.
void DealAnalyticsHandler::DailyDealAdAttempt(const std::string& itemId, int levelNo) {
    AnalyticsEvent("DailyDealAdAttempt")
        .Add(CommonAnalyticsConstants::ITEM_ID, itemId)
        .Add(CommonAnalyticsConstants::LEVEL_NO, levelNo)
        .Send();
}

void DealAnalyticsHandler::DailyDealAdSuccess(const std::string& itemId, int levelNo) {
    AnalyticsEvent("DailyDealAdSuccess")
        .Add(CommonAnalyticsConstants::ITEM_ID, itemId)
        .Add(CommonAnalyticsConstants::LEVEL_NO, levelNo)
        .Send();
}

// The gem count goes last: item "x" on level 7 for 10 gems gives "DailyDealGem:x:7:10".
void DealAnalyticsHandler::DailyDealGem(const std::string& itemId, int levelNo, int gemCount, int stockLeft) {
    (void)stockLeft;
    AnalyticsEvent("DailyDealGem")
        .Add(CommonAnalyticsConstants::ITEM_ID, itemId)
        .Add(CommonAnalyticsConstants::LEVEL_NO, levelNo)
        .Add(CommonAnalyticsConstants::GEM_SPENT, gemCount)
        .Send();
}

// The casts to void do nothing at run time; they only keep the compiler from warning about unused
// parameters.
void DealAnalyticsHandler::DailyDealCoin(const std::string& itemId, int levelNo, int coinSpent,
                                         int stockLeft) {
    (void)coinSpent;
    (void)stockLeft;
    AnalyticsEvent("DailyDealCoin")
        .Add(CommonAnalyticsConstants::ITEM_ID, itemId)
        .Add(CommonAnalyticsConstants::LEVEL_NO, levelNo)
        .Send();
}

// Join builds the id directly, so no parameter list is made.
void DealAnalyticsHandler::DailyDealOnFocus(const std::string& source) {
    AnalyticsEvent::DesignOnly(AnalyticsEvent::Join("DailyDealOnFocus", {source}));
}

void DealAnalyticsHandler::FlashSaleCoin(const std::string& itemId, int levelNo, int coinSpent,
                                         int stockLeft) {
    (void)coinSpent;
    (void)stockLeft;
    AnalyticsEvent("Flash_Sale_Coin")
        .Add(CommonAnalyticsConstants::ITEM_ID, itemId)
        .Add(CommonAnalyticsConstants::LEVEL_NO, levelNo)
        .Send();
}

// The order is item, level, gems, stock, as in "Flash_Sale_Gem:x:7:10:2"; swapping two Add calls
// would move those values within the id.
void DealAnalyticsHandler::FlashSaleGem(const std::string& itemId, int levelNo, int gemSpent, int stockLeft) {
    AnalyticsEvent("Flash_Sale_Gem")
        .Add(CommonAnalyticsConstants::ITEM_ID, itemId)
        .Add(CommonAnalyticsConstants::LEVEL_NO, levelNo)
        .Add(CommonAnalyticsConstants::GEM_SPENT, gemSpent)
        .Add(CommonAnalyticsConstants::STOCK_LEFT, stockLeft)
        .Send();
}

void DealAnalyticsHandler::FlashSaleReset(int levelNo) {
    AnalyticsEvent("Flash_Sale_Reset").Add(CommonAnalyticsConstants::LEVEL_NO, levelNo).Send();
}

// The name is sent as spelled here, without the underscores of "Flash_Sale_Reset"; changing it
// would make the services see a different event.
void DealAnalyticsHandler::FlashSaleResetAdAttempted(int levelNo) {
    AnalyticsEvent("FlashSaleResetAd_Attempted").Add(CommonAnalyticsConstants::LEVEL_NO, levelNo).Send();
}

void DealAnalyticsHandler::FlashSaleResetAdSuccess(int levelNo) {
    AnalyticsEvent("FlashSaleResetAd_Success").Add(CommonAnalyticsConstants::LEVEL_NO, levelNo).Send();
}

// Carries the level alone; the gems paid are not part of this event.
void DealAnalyticsHandler::FlashSaleResetGemSuccess(int levelNo) {
    AnalyticsEvent("FlashSaleResetGem_Success").Add(CommonAnalyticsConstants::LEVEL_NO, levelNo).Send();
}

void DealAnalyticsHandler::FlashSaleOnFocus(const std::string& source) {
    AnalyticsEvent::DesignOnly(AnalyticsEvent::Join("FlashSaleOnFocus", {source}));
}

}  // namespace game
