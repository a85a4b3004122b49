/*
 * Turns the mirror of values written since start into JSON text with credential values masked, and
 * hands that text to the log or to an export file. Both outlets build it through LocalDataText,
 * which passes each of the three maps through MaskedText, and both stop early with a warning while
 * the debug tools are off.
 */
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/files/Files.h"
#include "game/MainGame/Debug/DebugSettings.h"

namespace game {
namespace {

constexpr const char* kMasked = "***";

// A valid file name on every system once ":" becomes "-": no "/" as in the
// invariant date text.
std::string ExportFileName() {
    engine::DateTime now = engine::Clock::LocalNow();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d_%02d:%02d:%02d", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    // At 09:07:03 the stamp ends in "09:07:03" and the finished name in "09-07-03.txt". Two
    // exports within the same second get the same name.
    std::string name = std::string("LumaroData_") + stamp + ".txt";
    std::replace(name.begin(), name.end(), ':', '-');
    return name;
}

template <class Map>
std::string MaskedText(const Map& map) {
    engine::json::Value object = engine::json::Value::object();
    for (const auto& [key, value] : map) {
        if (GlobalDataSavingManager::IsCredentialKey(key)) {
            // The key stays, so the dump still shows that it was written. In the int and float
            // maps a masked value becomes text among numbers.
            object[key] = kMasked;
        } else {
            object[key] = value;
        }
    }
    return engine::json::Dump(object);
}

}  // namespace

void GlobalDataSavingManager::Awake() {
    SerializedManager<GlobalDataSavingManager>::Awake();
    OnLoadingDone();
}

bool GlobalDataSavingManager::IsCredentialKey(std::string_view key) {
    // The parts must be lowercase, since they are looked up in the lowered key. A match anywhere
    // counts: "LastPlayerId" is masked through "playerid".
    static constexpr std::array<std::string_view, 12> kParts = {
        "accesstoken", "authcode", "password",  "secret",   "credential", "sessionticket",
        "deviceid",    "titleid",  "accountid", "customid", "playerid",   "platform_id"};
    std::string lower(key);
    // Taken as unsigned char because tolower is undefined for the negative values a plain char can
    // hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(kParts.begin(), kParts.end(),
                       [&](std::string_view part) { return lower.find(part) != std::string::npos; });
}

std::string GlobalDataSavingManager::LocalDataText() const {
    engine::json::Value data = engine::json::Value::object();
    // Each map goes in as a string, not as a nested object, so a reader has to parse the result
    // twice.
    data["intPrefab"] = MaskedText(_intPrefs);
    data["stringPrefab"] = MaskedText(_stringPrefs);
    data["floatPrefab"] = MaskedText(_floatPrefs);
    return engine::json::Dump(data);
}

std::optional<std::filesystem::path> GlobalDataSavingManager::SaveDataInFile() const {
    if (!DebugSettings::Enabled()) {
        engine::Log::Warning("GlobalDataSavingManager: the save export needs the debug tools");
        return std::nullopt;
    }
    std::filesystem::path path = engine::DataFolder::Path() / ExportFileName();
    if (!engine::Files::WriteAtomically(path, LocalDataText())) return std::nullopt;
    engine::Log::Info("GlobalDataSavingManager: saved data written to " + path.string());
    return path;
}

void GlobalDataSavingManager::GetLocalData() const {
    if (!DebugSettings::Enabled()) {
        engine::Log::Warning("GlobalDataSavingManager: the save dump needs the debug tools");
        return;
    }
    engine::Log::Info("LocalSaveData : " + LocalDataText());
}

void GlobalDataSavingManager::Test() const {
    bool saved = engine::Prefs::HasKey(PrefsKeys::Setting_And_ProfileConfig);
    engine::Log::Info(std::string("PrefsConstants.Setting_And_ProfileConfig ") + (saved ? "True" : "False"));
}

}  // namespace game
