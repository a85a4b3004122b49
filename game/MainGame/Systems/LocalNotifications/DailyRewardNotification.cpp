#include "game/MainGame/Systems/LocalNotifications/DailyRewardNotification.h"

namespace game {

void DailyRewardNotification::GenerateNotification() {
    // The reminder is only for a reward still waiting, and the calendar
    // cannot tell that yet.
    LogNothingToAsk("the daily reward cannot tell yet whether today's reward waits");
}

int DailyRewardNotification::SecondsToFire(int hoursAfterDayStart, engine::DateTime now) {
    const engine::DateTime fire = now.Date().AddDays(1).AddHours(hoursAfterDayStart);
    return WholeSeconds(fire - now);
}

}  // namespace game
