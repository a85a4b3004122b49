#pragma once
#include <string_view>

#include "game/MainGame/RemoteConfig/ApplicationUpdateConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"

namespace game {

/// The latest and the least build, kept for the start-up build check
/// (ApplicationUpdateManager reads configData). It carries its default text
/// from construction, so the check has values even on an object that wakes
/// before any content is read; the shipped content file holds the same text.
/// A remote-configuration record on the persistent objects, for the whole run.
class ApplicationUpdateConfig final
    : public TypedConfig<ApplicationUpdateConfig, ApplicationUpdateConfigData> {
public:
    static constexpr std::string_view kId = "ApplicationUpdateConfig";
    static constexpr const char* kRemoteConfigId = "ApplicationUpdateConfig";
    static constexpr const char* kDefaultText =
        R"({"isEnable":false,"latestVersion":40,"minimumRequiredVersion":40,"isOwnBubbleLogic":false})";

    ApplicationUpdateConfig() { defaultConfigString = kDefaultText; }
};

}  // namespace game
