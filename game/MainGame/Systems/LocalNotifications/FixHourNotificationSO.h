#pragma once
#include <cstdint>

#include "game/MainGame/Systems/LocalNotifications/BaseNotificationSO.h"

namespace game {

/// A reminder a fixed number of hours after the game went to the background.
struct FixHourNotificationSO : BaseNotificationSO {
    std::int32_t delayHourOfNotification = 0;  // hours after the game went to the background, from 0
};

inline void to_json(engine::json::Value& out, const FixHourNotificationSO& asset) {
    to_json(out, static_cast<const BaseNotificationSO&>(asset));
    out["delayHourOfNotification"] = asset.delayHourOfNotification;
}

inline void from_json(const engine::json::Value& in, FixHourNotificationSO& asset) {
    from_json(in, static_cast<BaseNotificationSO&>(asset));
    asset.delayHourOfNotification = in.value("delayHourOfNotification", asset.delayHourOfNotification);
}

}  // namespace game
