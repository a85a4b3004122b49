#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/DataManagement/Records/SettingAndProfileConfig.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Systems/LocalNotifications/BaseNotification.h"
#include "game/MainGame/Systems/LocalNotifications/BaseNotificationSO.h"

namespace game {

/// The game's reminders through the phone's local notifications. Nothing is
/// pending while the game is in front: going to the background cancels what
/// is pending and lets every reminder kind schedule afresh; the focus coming
/// back after that cancels everything again. Owns the channel, the one-time
/// permission request and the reminder switch of the settings record (the
/// run's one record, shared with the sound handler). One manager in the
/// start-up scene for the run; GameManager calls Init once at start-up.
class LocalNotificationManager final : public Manager<LocalNotificationManager> {
public:
    bool isSetNotification = true;  // master switch, from content: off = pauses schedule nothing
    std::vector<engine::Weak<BaseNotification>> _baseNotifications;    // kinds in scheduling order
    std::shared_ptr<SettingAndProfileConfig> settingAndProfileConfig;  // the shared record, from Init
    bool isInit = false;       // Init has run: pauses schedule from now on
    bool isFromPause = false;  // a pause went by since the last focus

    /// The channel, a clean slate, and the permission asked once ever.
    void Init();

    /// The settings' toggle: reminders on exactly when isOff is false; saved at once.
    static void SetNotificationStatus(bool isOff);
    static bool IsNotificationOn();  // the settings record's reminder switch

    /// One reminder with the asset's title and text (or the given text), in
    /// seconds, on the game's channel; nothing without the permission.
    void SendNotification(const BaseNotificationSO& asset, int seconds);
    void SendNotification(const BaseNotificationSO& asset, const std::string& text, int seconds);
    /// The underlying send: nothing (false) under 1 s. It fires on the
    /// device's own clock, seconds from its now, so a device clock that
    /// differs from the game clock does not move it.
    bool SendNotification(const std::string& title, const std::string& text, int seconds,
                          const std::string& smallIcon, const std::string& largeIcon,
                          const std::string& channel, bool autoCancel);

    void CancelAllNotification();
    /// Cancels, then, while the reminder switch is on, lets every kind schedule.
    void SendAllNotifications();
    void LoadData();
    void SaveData();
    void CreateAndRegisterNotificationChannel(const std::string& id, const std::string& name,
                                              const std::string& description);
    int GetSDKInt() const;
    bool IsPermissionGranted() const;
    bool IsNotificationAccessRequested() const;
    void SetIsNotificationAccessRequested(bool requested);  // saves the record
    void GetNotificationData() {}

protected:
    void Awake() override;  // reports its loading done at once
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
};

}  // namespace game
