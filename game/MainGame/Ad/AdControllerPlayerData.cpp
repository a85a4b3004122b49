/*
 * Turns the record of the ad caps into JSON text and back, writing placements by name. Both
 * directions go through kNames, so a placement or a name without a row there is left out.
 */
#include "game/MainGame/Ad/AdControllerPlayerData.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonError.h"

namespace game {
namespace {

// A new AdLocation needs a row here and a larger array size. Changing a text makes FromText drop
// the entries saved under the old one.
constexpr std::array<std::pair<AdLocation, const char*>, 6> kNames = {{
    {AdLocation::None, "None"},
    {AdLocation::Bubble, "Bubble"},
    {AdLocation::EnergyPopup, "EnergyPopup"},
    {AdLocation::SourceCooldown, "SourceCooldown"},
    {AdLocation::FlashSale, "FlashSale"},
    {AdLocation::HotPlate, "HotPlate"},
}};

// On false, location keeps the value it came with.
bool FromName(const std::string& name, AdLocation& location) {
    for (const auto& [value, text] : kNames) {
        if (name != text) continue;
        location = value;
        return true;
    }
    return false;
}

}  // namespace

std::string AdLocationName(AdLocation location) {
    for (const auto& [value, text] : kNames)
        if (value == location) return text;
    return "";
}

AdPlayerData* AdControllerPlayerData::GetAdPlayerData(AdLocation location) {
    auto found = AdPlayerDatas.find(location);
    // The pointer leads into the map: it survives additions but not clearing or replacing the
    // record.
    return found == AdPlayerDatas.end() ? nullptr : &found->second;
}

void AdControllerPlayerData::AddData(AdLocation location, const AdPlayerData& data) {
    // An entry the placement already has is overwritten.
    AdPlayerDatas[location] = data;
}

std::string AdControllerPlayerData::ToText() const {
    engine::json::Value entries = engine::json::Value::object();
    for (const auto& [location, data] : AdPlayerDatas) {
        std::string name = AdLocationName(location);
        if (!name.empty()) entries[name] = data;
    }
    return engine::json::Value{{"AdPlayerDatas", std::move(entries)}}.dump();
}

AdControllerPlayerData AdControllerPlayerData::FromText(const std::string& text) {
    engine::json::Value root = engine::json::Parse(text);
    AdControllerPlayerData record;
    if (!root.is_object()) throw engine::json::JsonError("AdDataPrefsKey", "is not an object");
    // A missing or null member counts as a record with no entries, not as an error.
    if (!root.contains("AdPlayerDatas") || root["AdPlayerDatas"].is_null()) return record;
    const engine::json::Value& entries = root["AdPlayerDatas"];
    if (!entries.is_object()) throw engine::json::JsonError("AdPlayerDatas", "is not an object");
    for (const auto& [name, value] : entries.items()) {
        AdLocation location = AdLocation::None;
        if (!FromName(name, location)) {
            engine::Log::Warning("ads: the saved caps name no placement '" + name + "'; dropped");
            continue;
        }
        // A value of the wrong JSON type throws out of the whole reading, and AdController::Init
        // then starts with an empty record.
        record.AdPlayerDatas[location] = value.get<AdPlayerData>();
    }
    return record;
}

}  // namespace game
