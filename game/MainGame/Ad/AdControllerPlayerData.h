#pragma once
#include <map>
#include <string>

#include "game/MainGame/Ad/AdLocation.h"
#include "game/MainGame/Ad/AdPlayerData.h"

namespace game {

/// The ad caps' saved record: one entry per placement that has been asked
/// about, never removed. Kept on the device only, as one JSON text:
/// {"AdPlayerDatas": {"Bubble": {"startTime": ..., "remainingAdCount": ...}}}
/// with the placement names as members.
struct AdControllerPlayerData {
    std::map<AdLocation, AdPlayerData> AdPlayerDatas;

    AdPlayerData* GetAdPlayerData(AdLocation location);  // the entry, or none
    void AddData(AdLocation location, const AdPlayerData& data);
    void SetDefaultData() { AdPlayerDatas.clear(); }

    std::string ToText() const;
    /// Throws (engine::json::JsonError or a JSON type error) when the text is not such a record.
    /// Members that name no placement are dropped with a log line.
    static AdControllerPlayerData FromText(const std::string& text);
};

/// The placement's name as saved ("Bubble"), or empty for an unknown number.
std::string AdLocationName(AdLocation location);

}  // namespace game
