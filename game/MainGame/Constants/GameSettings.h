#pragma once
#include <filesystem>
#include <string>

#include "engine/json/Json.h"
#include "engine/services/SimulatedAdNetwork.h"

namespace game {

/// The outside endpoints and links of the game, read once at start-up from
/// the settings file the app is given (`--settings FILE`). An empty endpoint
/// means none: with no file the game runs offline on the local clock and the
/// local services, and the links keep their defaults. Program-wide; the app
/// installs it before the start-up scene loads.
struct GameSettings {
    std::string timeServerUrl;     // answers HEAD with a "Date" header; empty = local clock
    std::string timeCheckUrl;      // a second clock answering JSON {"unixtime": N}; empty = no check
    std::string internetCheckUrl;  // empty = always online
    std::string contentServer;     // http(s) address or a folder of packs; empty = the embedded content
    std::string backendUrl;        // empty = the local backend
    std::string backendTitleId = "bloomvale";  // the title the backend logins name
    std::string storeUrl = "https://bloomvale.example.com/store";
    std::string privacyPolicyUrl = "https://bloomvale.example.com/privacy";
    std::string supportEmail = "support@bloomvale.example.com";
    std::string remoteConfigSource;  // remote configuration overrides: a JSON file, or an http(s)
                                     // address answering one; empty = the shipped defaults
    bool tutorials = true;           // false switches every tutorial off (scripted checks of other screens)
    std::string adSdkKey = "bloomvale-simulated-ads";  // the ad-mediation service's application key
    engine::SimulatedAdNetworkSettings adNetwork;      // how the stand-in ad network fills and shows ads

    /// Reads a settings file; fields it leaves out keep their defaults.
    /// Throws engine::ContentError naming the file and the field at fault.
    static GameSettings Load(const std::filesystem::path& file);

    static const GameSettings& Current();
    static void Use(GameSettings settings);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GameSettings, timeServerUrl, timeCheckUrl, internetCheckUrl,
                                                contentServer, backendUrl, storeUrl, privacyPolicyUrl,
                                                supportEmail, remoteConfigSource, backendTitleId, tutorials,
                                                adSdkKey, adNetwork)

}  // namespace game
