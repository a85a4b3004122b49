/*
 * Converts the analytics record to and from JSON by hand, so that each field is checked on its own
 * when read. Absent optionals are written as null, which the reader turns back into none, so a
 * record survives the round trip with its gaps intact.
 */
#include "game/MainGame/DataManagement/Records/AnalyticsDataSaveConfig.h"

namespace game {
namespace {

// An object can still fail inside the container's own conversion; catching that here loses this
// one container and lets the other fields load.
std::optional<CurrencyDataContainer> ContainerOr(const engine::json::Value& json, const char* field) {
    auto it = json.find(field);
    if (it == json.end() || !it->is_object()) return std::nullopt;
    try {
        return it->get<CurrencyDataContainer>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Only a JSON integer counts: 3 is read as 3, while "3", 3.0, null or a missing field gives 0.
int CounterOr(const engine::json::Value& json, const char* field) {
    auto it = json.find(field);
    return it != json.end() && it->is_number_integer() ? it->get<int>() : 0;
}

}  // namespace

void to_json(engine::json::Value& json, const AnalyticsDataSaveConfig& record) {
    json = engine::json::Value::object();
    // The member is written even when absent, so the saved object has the same six names every
    // time.
    json["_dayAnalyticsDataPref"] = record._dayAnalyticsDataPref.has_value()
                                        ? engine::json::Value(*record._dayAnalyticsDataPref)
                                        : engine::json::Value(nullptr);
    json["_sessionAnalyticsDataPref"] = record._sessionAnalyticsDataPref.has_value()
                                            ? engine::json::Value(*record._sessionAnalyticsDataPref)
                                            : engine::json::Value(nullptr);
    json["_levelAnalyticsDataPref"] = record._levelAnalyticsDataPref.has_value()
                                          ? engine::json::Value(*record._levelAnalyticsDataPref)
                                          : engine::json::Value(nullptr);
    json["playerDayCount"] = record.playerDayCount;
    json["playerSessionCount"] = record.playerSessionCount;
    json["gameStartTime"] = record.gameStartTime.has_value() ? engine::json::Value(*record.gameStartTime)
                                                             : engine::json::Value(nullptr);
}

void from_json(const engine::json::Value& json, AnalyticsDataSaveConfig& record) {
    engine::json::detail::RequireObject(json);
    // Clears what the caller's record held before, so a field that is missing or of the wrong type
    // ends at its default and not at a leftover value.
    record = AnalyticsDataSaveConfig{};
    record._dayAnalyticsDataPref = ContainerOr(json, "_dayAnalyticsDataPref");
    record._sessionAnalyticsDataPref = ContainerOr(json, "_sessionAnalyticsDataPref");
    record._levelAnalyticsDataPref = ContainerOr(json, "_levelAnalyticsDataPref");
    record.playerDayCount = CounterOr(json, "playerDayCount");
    record.playerSessionCount = CounterOr(json, "playerSessionCount");
    auto day = json.find("gameStartTime");
    // Only the JSON type is checked; the text is taken as it stands, without parsing it as a date.
    if (day != json.end() && day->is_string()) record.gameStartTime = day->get<std::string>();
}

}  // namespace game
