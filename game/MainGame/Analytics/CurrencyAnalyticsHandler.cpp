/*
 * Sends each spend as a named event plus a design id built from the same values in the same order.
 */
#include "game/MainGame/Analytics/CurrencyAnalyticsHandler.h"

#include "game/MainGame/Analytics/AnalyticsEvent.h"
#include "game/MainGame/Analytics/CommonAnalyticsConstants.h"

namespace game {

void CurrencyAnalyticsHandler::GemSpent(const std::string& location, int levelNo) {
    AnalyticsEvent("Gem_Spent")
        .Add(CommonAnalyticsConstants::LOCATION, location)
        .Add(CommonAnalyticsConstants::LEVEL_NO, levelNo)
        .Send();
}

// Task index 3 with item "x" gives the design id "Note_Spent:3:x"; no amount is sent.
void CurrencyAnalyticsHandler::NoteSpent(int taskIndex, const std::string& item) {
    AnalyticsEvent("Note_Spent")
        .Add(CommonAnalyticsConstants::TASK_ID, taskIndex)
        .Add(CommonAnalyticsConstants::ITEM_ID, item)
        .Send();
}

}  // namespace game
