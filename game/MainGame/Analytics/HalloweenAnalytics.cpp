/*
 * Reports progress in the Halloween event, one kind for a finished item and one for a finished
 * character. Both share the character and passed-days keys, so the two kinds can be matched on
 * them.
 */
#include "game/MainGame/Analytics/HalloweenAnalytics.h"

#include "game/MainGame/Analytics/AnalyticsEvent.h"
#include "game/MainGame/Analytics/CommonAnalyticsConstants.h"

namespace game {

void HalloweenAnalytics::LogTaskComplete(const std::string& characterId, const std::string& itemId,
                                         int passedDaysInEvent) {
    AnalyticsEvent(HALLOWEEN_TASK_COMPLETE)
        .Add(CommonAnalyticsConstants::Halloween::CHARACTER_ID, characterId)
        .Add(CommonAnalyticsConstants::Halloween::ITEM_ID, itemId)
        .Add(CommonAnalyticsConstants::Halloween::PASSED_DAYS, passedDaysInEvent)
        .Send();
}

// Carries no item id, and nothing here checks that the character's items are done; the caller
// decides when that holds.
void HalloweenAnalytics::LogCharacterComplete(const std::string& characterId, int passedDaysInEvent) {
    AnalyticsEvent(HALLOWEEN_CHARACTER_COMPLETE)
        .Add(CommonAnalyticsConstants::Halloween::CHARACTER_ID, characterId)
        .Add(CommonAnalyticsConstants::Halloween::PASSED_DAYS, passedDaysInEvent)
        .Send();
}

}  // namespace game
