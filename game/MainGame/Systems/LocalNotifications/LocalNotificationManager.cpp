#include "game/MainGame/Systems/LocalNotifications/LocalNotificationManager.h"

#include "game/MainGame/SoundHandling/SettingAndProfileConfigHolder.h"

namespace game {

void LocalNotificationManager::Awake() {
    Manager<LocalNotificationManager>::Awake();
    OnLoadingDone();
}

void LocalNotificationManager::SetNotificationStatus(bool isOff) {
    SettingAndProfileConfigHolder::Get()->isNotificationOn = isOff ? 0 : 1;
    SettingAndProfileConfigHolder::Save();
}

bool LocalNotificationManager::IsNotificationOn() {
    return SettingAndProfileConfigHolder::Get()->isNotificationOn == 1;
}

}  // namespace game
