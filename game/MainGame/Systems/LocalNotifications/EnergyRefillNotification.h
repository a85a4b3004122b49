#pragma once
#include "game/MainGame/Systems/LocalNotifications/BaseNotification.h"
#include "game/MainGame/Systems/LocalNotifications/BaseNotificationSO.h"

namespace game {

/// The energy storage is full again: fires after the refill of every missing
/// unit; nothing while it is full. Not final: EnergyRefilNotification is the
/// same kind under its other name.
class EnergyRefillNotification : public BaseNotification {
public:
    BaseNotificationSO _baseNotificationSO;

    void GenerateNotification() override;
};

}  // namespace game
