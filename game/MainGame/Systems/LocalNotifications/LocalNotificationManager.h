#pragma once

#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The local-notification switch of the settings. It writes the run's one
/// settings record (shared with the sound manager through
/// SettingAndProfileConfigHolder) and saves it. Scheduling the notifications
/// themselves comes with the notification service. One per run, on the
/// persistent objects; the switch also works while no manager is up.
class LocalNotificationManager final : public Manager<LocalNotificationManager> {
public:
    /// Notifications are on exactly when isOff is false; saved at once.
    static void SetNotificationStatus(bool isOff);
    static bool IsNotificationOn();

protected:
    void Awake() override;  // reports its loading done at once
};

}  // namespace game
