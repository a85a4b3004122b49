#pragma once
#include <cstdint>

#include "game/MainGame/Systems/LocalNotifications/BaseNotificationSO.h"

namespace game {

/// A reminder at an hour of the local day, every day.
struct DailyNudgeNotificationSO : BaseNotificationSO {
    std::int32_t timeOfNotification = 0;  // hour of the game clock's local day, 0..23
};

inline void to_json(engine::json::Value& out, const DailyNudgeNotificationSO& asset) {
    to_json(out, static_cast<const BaseNotificationSO&>(asset));
    out["timeOfNotification"] = asset.timeOfNotification;
}

inline void from_json(const engine::json::Value& in, DailyNudgeNotificationSO& asset) {
    from_json(in, static_cast<BaseNotificationSO&>(asset));
    asset.timeOfNotification = in.value("timeOfNotification", asset.timeOfNotification);
}

}  // namespace game
