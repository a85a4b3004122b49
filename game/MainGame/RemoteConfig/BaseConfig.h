#pragma once
#include <string>
#include <string_view>

#include "engine/content/ContentFolder.h"
#include "engine/core/Behaviour.h"
#include "game/MainGame/RemoteConfig/ConfigType.h"

namespace game {

/// One remotely tunable record: its key in the remote-configuration service
/// and its default JSON text. At start-up the fetcher hands every record its
/// current text once through Init, which parses it and applies it (keeps it,
/// copies it into a feature's data asset, or switches something off). A
/// scene component on the persistent objects; lives for the whole run.
class BaseConfig : public engine::Behaviour {
public:
    std::string remoteConfigId;       // the base key; the record's class name unless the scene changes it
    std::string defaultConfigString;  // the default JSON text; when empty at wake, the shipped one

    /// Test: "qa_" + id; Live: the id in lower case. Any other style throws
    /// std::invalid_argument asking for the style to be set.
    std::string GetRemoteId(ConfigType configType) const;
    const std::string& GetDefaultString() const { return defaultConfigString; }

    /// Parses the text and applies it. Never throws: a text that does not
    /// parse or apply falls back to the default text, then to an empty record.
    virtual void Init(const std::string& configString) = 0;

    /// The shipped default text of a record: content/RemoteConfig/<id>.json,
    /// compact. Throws engine::ContentError when it is missing or malformed.
    static std::string LoadDefaultText(const engine::ContentFolder& content, std::string_view id);

    static constexpr std::string_view kContentFolder = "RemoteConfig";
};

}  // namespace game
