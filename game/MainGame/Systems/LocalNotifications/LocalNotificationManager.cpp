/*
 * Drives the reminders from the app's pause and focus events and hands them to the phone. A pause
 * leads to SendAllNotifications, which clears what is pending and asks the registered kinds in
 * turn; they call back into SendNotification with a delay in seconds. The asset overloads add the
 * permission check, the icons and the channel, and the last overload builds the notification and
 * schedules it. The reminder switch and the permission flag live in the shared settings record.
 * Init must run before a pause can schedule anything.
 */
#include "game/MainGame/Systems/LocalNotifications/LocalNotificationManager.h"

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/services/LocalNotifications.h"
#include "game/MainGame/SoundHandling/SettingAndProfileConfigHolder.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/LocalNotifications/LocalNotificationConstans.h"

namespace game {
namespace {

// Before adaptive icons the small icon was drawn as given; from the next
// level on only the large icon's shape reads well in the status bar.
constexpr int kLastLevelWithOwnSmallIcon = 28;

}  // namespace

void LocalNotificationManager::Awake() {
    Manager<LocalNotificationManager>::Awake();
    OnLoadingDone();
}

void LocalNotificationManager::Init() {
    LoadData();
    // The asset overloads of SendNotification send on this same id. Android from level 26 on shows
    // no notification whose channel is not registered, so this comes before any scheduling.
    CreateAndRegisterNotificationChannel(LocalNotificationConstans::CHANNEL_ID,
                                         LocalNotificationConstans::CHANNEL_NAME,
                                         LocalNotificationConstans::CHANNEL_DESCRIPTION);
    CancelAllNotification();
    isInit = true;
    // Asked once ever, and not waited for: the answer is read at each send.
    if (!IsPermissionGranted() && !IsNotificationAccessRequested()) {
        engine::LocalNotifications::Current().RequestPermission();
        // Stored right after the request, whatever the answer, so a refusal is not followed by
        // another request at the next start. When the permission is already granted, the flag
        // stays as it was.
        SetIsNotificationAccessRequested(true);
    }
}

void LocalNotificationManager::SetNotificationStatus(bool isOff) {
    // The sound handler takes the change when it exists; without one the shared record is written
    // and saved here. The parameter is inverted: isOff true stores 0.
    if (SoundHandler* sound = SoundHandler::Instance()) {
        sound->SetIsNotificationOn(!isOff);
        return;
    }
    SettingAndProfileConfigHolder::Get()->isNotificationOn = isOff ? 0 : 1;
    SettingAndProfileConfigHolder::Save();
}

bool LocalNotificationManager::IsNotificationOn() {
    return SettingAndProfileConfigHolder::Get()->isNotificationOn == 1;
}

void LocalNotificationManager::SendNotification(const BaseNotificationSO& asset, int seconds) {
    SendNotification(asset, asset.text, seconds);
}

void LocalNotificationManager::SendNotification(const BaseNotificationSO& asset, const std::string& text,
                                                int seconds) {
    // This check covers the asset overloads. The overload with icons and channel tests the delay
    // but not the permission.
    if (!IsPermissionGranted()) return;
    SendNotification(asset.title, text, seconds, LocalNotificationConstans::SMALL_ICON,
                     LocalNotificationConstans::LARGE_ICON, LocalNotificationConstans::CHANNEL_ID, true);
}

bool LocalNotificationManager::SendNotification(const std::string& title, const std::string& text,
                                                int seconds, const std::string& smallIcon,
                                                const std::string& largeIcon, const std::string& channel,
                                                bool autoCancel) {
    // Kinds pass computed differences without checking them, so moments that are past or due now
    // end here: 0 and -1800 are dropped, 1 is scheduled.
    if (seconds < 1) return false;
    engine::LocalNotification notification;
    notification.title = title;
    notification.text = text;
    // At level 28 the given small icon is used; at 29 the large icon's name fills both fields.
    notification.smallIcon = GetSDKInt() <= kLastLevelWithOwnSmallIcon ? smallIcon : largeIcon;
    notification.largeIcon = largeIcon;
    notification.channelId = channel;
    notification.autoCancel = autoCancel;
    // The delay was worked out on the game clock; the phone fires on its own.
    notification.fireTime = engine::Clock::LocalNow().AddSeconds(seconds);
    engine::LocalNotifications::Current().Schedule(notification);
    return true;
}

void LocalNotificationManager::CancelAllNotification() {
    engine::LocalNotifications::Current().CancelAll();
}

void LocalNotificationManager::SendAllNotifications() {
    // Stands before the switch test, so reminders still pending are removed even when the player
    // has switched them off.
    CancelAllNotification();
    if (!IsNotificationOn()) {
        engine::Log::Info("notifications: reminders are switched off in the settings; none scheduled");
        return;
    }
    // The list holds weak references: a kind whose object is gone gives null and is skipped, and
    // the others keep their order.
    for (const engine::Weak<BaseNotification>& weak : _baseNotifications)
        if (BaseNotification* kind = weak.Get()) kind->GenerateNotification();
}

void LocalNotificationManager::LoadData() {
    settingAndProfileConfig = SettingAndProfileConfigHolder::Get();
}

void LocalNotificationManager::SaveData() {
    SettingAndProfileConfigHolder::Save();
}

void LocalNotificationManager::CreateAndRegisterNotificationChannel(const std::string& id,
                                                                    const std::string& name,
                                                                    const std::string& description) {
    engine::NotificationChannel channel;
    channel.id = id;
    channel.name = name;
    channel.description = description;
    // Android keeps a channel's settings from its first registration, so raising the importance or
    // turning on vibration here does not reach installs that already have this id.
    channel.importance = engine::NotificationImportance::High;
    channel.enableVibration = true;
    channel.canShowBadge = false;
    channel.enableLights = false;
    channel.canBypassDnd = false;
    engine::LocalNotifications::Current().RegisterChannel(channel);
}

int LocalNotificationManager::GetSDKInt() const {
    return engine::LocalNotifications::Current().SdkLevel();
}

bool LocalNotificationManager::IsPermissionGranted() const {
    return engine::LocalNotifications::Current().Permission() == engine::NotificationPermission::Granted;
}

bool LocalNotificationManager::IsNotificationAccessRequested() const {
    return SettingAndProfileConfigHolder::Get()->isNotificationAccessRequested == 1;
}

void LocalNotificationManager::SetIsNotificationAccessRequested(bool requested) {
    SettingAndProfileConfigHolder::Get()->isNotificationAccessRequested = requested ? 1 : 0;
    SaveData();
}

void LocalNotificationManager::OnApplicationPause(bool paused) {
    if (!paused || !isSetNotification) return;
    // Set even before Init has run, so the next focus still cancels; just the scheduling waits for
    // isInit.
    isFromPause = true;
    if (isInit) SendAllNotifications();
}

void LocalNotificationManager::OnApplicationFocus(bool focused) {
    // A focus gain with no pause before it cancels nothing. The flag is cleared below, so one
    // pause leads to one cancel.
    if (!focused || !isSetNotification || !isFromPause) return;
    CancelAllNotification();
    isFromPause = false;
}

}  // namespace game
