#pragma once
#include <string>

#include "game/MainGame/RemoteConfig/ApplicationUpdateConfigData.h"
#include "game/MainGame/RemoteConfig/BaseConfig.h"

namespace game {

/// The remote record of the start-up build check. It parses its default text
/// when it wakes, so the check always reads values, and again whatever text
/// the fetcher hands it. Kept: ApplicationUpdateManager reads configData.
class ApplicationUpdateConfig final : public BaseConfig {
public:
    static constexpr const char* kRemoteConfigId = "ApplicationUpdateConfig";
    static constexpr const char* kDefaultText =
        R"({"isEnable":false,"latestVersion":40,"minimumRequiredVersion":40,"isOwnBubbleLogic":false})";

    ApplicationUpdateConfigData configData;

    ApplicationUpdateConfig();
    void Init(const std::string& configString) override;

protected:
    void Awake() override;
};

}  // namespace game
