/*
 * Builds each event on the spot and sends it in one chain, with nothing held between calls. Only
 * the eligibility event is gated, by a stored preference that is read first and written before the
 * send; the others go out on every call. The claim and ad events put the card number under one
 * shared parameter key.
 */
#include "game/MainGame/Analytics/TreasureHuntAnalyticsHandler.h"

#include "engine/prefs/Prefs.h"
#include "game/MainGame/Analytics/AnalyticsEvent.h"
#include "game/MainGame/Analytics/CommonAnalyticsConstants.h"

namespace game {

void TreasureHuntAnalyticsHandler::TreasureHunt_Eligible() {
    // Any non-empty text counts as already sent; the stored word itself is not compared.
    if (!engine::Prefs::GetString(ELIGIBLE_KEY, "").empty()) return;
    engine::Prefs::SetString(ELIGIBLE_KEY, "Done");
    AnalyticsEvent("TreasureHunt_Eligible").Empty().Send();
}

void TreasureHuntAnalyticsHandler::TreasureHunt_Claimed(int cardNo) {
    AnalyticsEvent("TreasureHunt_Claimed").Add(CommonAnalyticsConstants::CARD_NO, cardNo + 1).Send();
}

void TreasureHuntAnalyticsHandler::TreasureHunt_Full_Claimed() {
    AnalyticsEvent("TreasureHunt_Full_Claimed").Empty().Send();
}

void TreasureHuntAnalyticsHandler::TreasureHunt_AdAttempt(int cardNo) {
    AnalyticsEvent("TreasureHuntAdAttempted").Add(CommonAnalyticsConstants::CARD_NO, cardNo + 1).Send();
}

void TreasureHuntAnalyticsHandler::TreasureHunt_AdSuccess(int cardNo) {
    AnalyticsEvent("TreasureHuntAdSuccess").Add(CommonAnalyticsConstants::CARD_NO, cardNo + 1).Send();
}

void TreasureHuntAnalyticsHandler::TreasureHunt_Repeat_Engage() {
    AnalyticsEvent("TreasureHunt_Repeat_Engage").Send();
}

}  // namespace game
