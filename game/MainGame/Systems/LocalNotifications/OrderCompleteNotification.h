#pragma once
#include "game/MainGame/Systems/LocalNotifications/BaseNotification.h"
#include "game/MainGame/Systems/LocalNotifications/FixHourNotificationSO.h"

namespace game {

/// A reminder kind with its asset but no moment of its own: it schedules nothing.
class OrderCompleteNotification final : public BaseNotification {
public:
    FixHourNotificationSO _fixHourNotificationSO;

    void GenerateNotification() override {}
};

}  // namespace game
