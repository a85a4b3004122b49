#pragma once
#include <vector>

#include "game/MainGame/Systems/LocalNotifications/BaseNotification.h"
#include "game/MainGame/Systems/LocalNotifications/FixHourNotificationSO.h"

namespace game {

/// A come-back reminder a fixed number of hours after the game went to the
/// background, one per asset.
class FixHourNotification final : public BaseNotification {
public:
    std::vector<FixHourNotificationSO> _fixHourNotificationSOs;

    void GenerateNotification() override;
};

}  // namespace game
