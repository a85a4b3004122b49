#pragma once
#include "game/MainGame/Systems/LocalNotifications/BaseNotification.h"
#include "game/MainGame/Systems/LocalNotifications/BaseNotificationSO.h"

namespace game {

/// The shop's daily deals have rotated: fires at the next rotation, the next
/// local midnight of the game clock, as the daily deals handler says.
class DailyDealNotification final : public BaseNotification {
public:
    BaseNotificationSO _baseNotificationSO;

    void GenerateNotification() override;
};

}  // namespace game
