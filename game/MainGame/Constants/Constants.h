#pragma once
#include <string>

#include "game/MainGame/Constants/GameSettings.h"

namespace game {

/// Build constants, and the three outside links, which are settings.
class Constants final {
public:
    /// The build number, compared with the remote latest and minimum builds.
    static constexpr int CURRENT_APPLICATION_VERSION = 40;
    static constexpr bool IS_LIVE_BUILD = true;

    static const std::string& STORE_URL() { return GameSettings::Current().storeUrl; }
    static const std::string& PRIVACY_POLICY_URL() { return GameSettings::Current().privacyPolicyUrl; }
    static const std::string& GAME_EMAIL_ADDRESS() { return GameSettings::Current().supportEmail; }
};

}  // namespace game
