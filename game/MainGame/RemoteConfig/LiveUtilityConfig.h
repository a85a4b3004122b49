#pragma once
#include <string_view>

#include "game/MainGame/RemoteConfig/LiveUtilityConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"

namespace game {

/// The debug utilities' gate: whether they may be unlocked in this version
/// and the keyword that unlocks them, kept for them to read through
/// GetConfig. The shipped default is switched off and has no keyword; a
/// keyword arrives only with a remote text. A remote-configuration record on
/// the persistent objects, for the whole run.
class LiveUtilityConfig final : public TypedConfig<LiveUtilityConfig, LiveUtilityConfigData> {
public:
    static constexpr std::string_view kId = "LiveUtilityConfig";
    static constexpr bool kTextHoldsSecret = true;  // a refused text's reason is never logged

    /// True only when a keyword is configured and the typed one equals it:
    /// an empty keyword never matches, so no build carries a built-in password.
    bool MatchesAccessKey(std::string_view typed) const {
        return !configData.accessKey.empty() && typed == configData.accessKey;
    }
};

}  // namespace game
