/*
 * Builds the key a record is looked up by and loads its default text from the content folder.
 */
#include "game/MainGame/RemoteConfig/BaseConfig.h"

#include <cctype>
#include <stdexcept>

namespace game {

std::string BaseConfig::GetRemoteId(ConfigType configType) const {
    switch (configType) {
        case ConfigType::Test:
            return "qa_" + remoteConfigId;
        // Live keys are lower-cased whole, so "BubbleConfig" becomes "bubbleconfig", while Test
        // only adds the prefix and keeps the case.
        case ConfigType::Live: {
            std::string key = remoteConfigId;
            for (char& c : key)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return key;
        }
        default:
            throw std::invalid_argument("remote config " + remoteConfigId +
                                        ": set the remote configuration type (Test or Live)");
    }
}

std::string BaseConfig::LoadDefaultText(const engine::ContentFolder& content, std::string_view id) {
    std::string name = std::string(kContentFolder) + "/" + std::string(id);
    return engine::json::Dump(content.Open(name).Json());
}

}  // namespace game
