#pragma once

namespace game {

/// When a closed rewarded ad pays out. 0: only when the network reported the
/// reward before the close. AdManager makes a fresh one; nothing sets it.
struct ADTrackingRemoteConfig {
    int grantConditions = 0;
};

}  // namespace game
