#pragma once
#include <cstdint>

#include "game/MainGame/DataManagement/Records/KeptJsonRecord.h"

namespace game {

/// The player's settings and profile, kept by GlobalDataSavingManager as one
/// JSON value and uploaded with the cloud save. One instance per run, shared
/// by every holder through SettingAndProfileConfigHolder. The five integers are
/// written first, by name in this order; any other member found in a save is
/// kept in `fields` and written back after them, so nothing is lost.
struct SettingAndProfileConfig final : KeptJsonRecord {
    // The keys each setting lived under before the record existed; read once
    // by the first load, then deleted. Never saved.
    static constexpr const char* IS_MUSIC_ON = "IsMusicOn";
    static constexpr const char* IS_SFX_ON = "isSFXOn";
    static constexpr const char* IS_Notification_ON = "Notification_Status";
    static constexpr const char* RateUs_Clicked_Prefs = "rateUsClickedPrefs";
    static constexpr const char* IS_NOTIFICATION_ACCESS_REQUESTED = "IsNotificationAccessRequested";

    std::int32_t isMusicOn = 1;           // 1 on, anything else off
    std::int32_t isSfxOn = 1;             // 1 on, anything else off
    std::int32_t isNotificationOn = 1;    // 1 local notifications on
    std::int32_t rateUsClickedPrefs = 0;  // the rate-us answer; its values belong to the rate-us prompt
    std::int32_t isNotificationAccessRequested = 0;  // 1 once the permission was asked for

    bool operator==(const SettingAndProfileConfig& other) const = default;
};

namespace detail {
inline constexpr const char* kSettingAndProfileConfigMembers[] = {
    "isMusicOn", "isSfxOn", "isNotificationOn", "rateUsClickedPrefs", "isNotificationAccessRequested"};
}

inline void to_json(engine::json::Value& json, const SettingAndProfileConfig& record) {
    json = engine::json::Value::object();
    json["isMusicOn"] = record.isMusicOn;
    json["isSfxOn"] = record.isSfxOn;
    json["isNotificationOn"] = record.isNotificationOn;
    json["rateUsClickedPrefs"] = record.rateUsClickedPrefs;
    json["isNotificationAccessRequested"] = record.isNotificationAccessRequested;
    for (const auto& [key, value] : record.fields.items()) {
        if (!json.contains(key)) json[key] = value;
    }
}

/// Absent or null members keep their defaults; one of the wrong type throws
/// JsonError naming it, so a damaged save reads as no record at all.
inline void from_json(const engine::json::Value& json, SettingAndProfileConfig& record) {
    engine::json::detail::RequireObject(json);
    const SettingAndProfileConfig defaults;
    engine::json::detail::ReadMember(json, "isMusicOn", record.isMusicOn, defaults.isMusicOn);
    engine::json::detail::ReadMember(json, "isSfxOn", record.isSfxOn, defaults.isSfxOn);
    engine::json::detail::ReadMember(json, "isNotificationOn", record.isNotificationOn,
                                     defaults.isNotificationOn);
    engine::json::detail::ReadMember(json, "rateUsClickedPrefs", record.rateUsClickedPrefs,
                                     defaults.rateUsClickedPrefs);
    engine::json::detail::ReadMember(json, "isNotificationAccessRequested",
                                     record.isNotificationAccessRequested,
                                     defaults.isNotificationAccessRequested);
    record.fields = json;
    for (const char* member : detail::kSettingAndProfileConfigMembers)
        record.fields.erase(member);
}

}  // namespace game
