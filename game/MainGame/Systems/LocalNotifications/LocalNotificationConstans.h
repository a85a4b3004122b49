#pragma once

namespace game {

/// The names the game's reminders are sent with: one channel, two icons.
struct LocalNotificationConstans final {
    static constexpr const char* CHANNEL_ID = "Notifications";
    static constexpr const char* CHANNEL_NAME = "Notifications";
    static constexpr const char* CHANNEL_DESCRIPTION = "Notifications";
    static constexpr const char* DEFAULT_TITLE = "Bloomvale";
    static constexpr const char* DEFAULT_BODY = "Let's Play Game.";
    static constexpr const char* SMALL_ICON = "ic_push_small";
    static constexpr const char* LARGE_ICON = "ic_push_large";
    static constexpr const char* POST_NOTIFICATIONS_PERMISSION = "android.permission.POST_NOTIFICATIONS";
};

}  // namespace game
