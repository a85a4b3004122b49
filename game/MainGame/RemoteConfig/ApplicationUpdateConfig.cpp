/*
 * Keeps the build-check values parsed from a JSON text, starting from the default text on waking.
 */
#include "game/MainGame/RemoteConfig/ApplicationUpdateConfig.h"

#include "engine/core/Log.h"

namespace game {

ApplicationUpdateConfig::ApplicationUpdateConfig() {
    remoteConfigId = kRemoteConfigId;
    defaultConfigString = kDefaultText;
}

void ApplicationUpdateConfig::Awake() {
    Init(defaultConfigString);
}

void ApplicationUpdateConfig::Init(const std::string& configString) {
    // Parsing goes into a local, so a text that fails halfway cannot leave configData half
    // overwritten.
    ApplicationUpdateConfigData parsed;
    if (!engine::json::TryRead(configString, parsed)) {
        engine::Log::Error("ApplicationUpdateConfig: the text does not parse; the last values stay");
        return;
    }
    configData = parsed;
}

}  // namespace game
