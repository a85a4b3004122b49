#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace game {

/// The progress of the current order level, saved as the "levelData" member
/// of the board's GameData. Conditional orders are served under the empty id.
struct LevelPlayerData {
    int levelNo = 1;                             // from 1
    std::vector<std::string> servedOrderIdList;  // serving order
    std::vector<std::string> readyOrderIdList;   // ready to serve now

    bool IsOrderSevered(const std::string& orderId) const { return Has(servedOrderIdList, orderId); }
    bool IsOrderReady(const std::string& orderId) const { return Has(readyOrderIdList, orderId); }
    bool operator==(const LevelPlayerData& other) const = default;

private:
    static bool Has(const std::vector<std::string>& list, const std::string& id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    }
};

inline void to_json(engine::json::Value& json, const LevelPlayerData& record) {
    json = engine::json::Value{{"levelNo", record.levelNo},
                               {"servedOrderIdList", record.servedOrderIdList},
                               {"readyOrderIdList", record.readyOrderIdList}};
}

/// A saved record is the player's: a field of the wrong kind reads as its
/// default (levelNo 0, which the level manager reports and replaces).
inline void from_json(const engine::json::Value& json, LevelPlayerData& record) {
    record = LevelPlayerData{};
    record.levelNo = 0;
    if (!json.is_object()) return;
    auto number = json.find("levelNo");
    if (number != json.end() && number->is_number_integer()) record.levelNo = number->get<int>();
    auto texts = [&](const char* name, std::vector<std::string>& out) {
        auto found = json.find(name);
        if (found == json.end() || !found->is_array()) return;
        for (const engine::json::Value& entry : *found)
            if (entry.is_string()) out.push_back(entry.get<std::string>());
    };
    texts("servedOrderIdList", record.servedOrderIdList);
    texts("readyOrderIdList", record.readyOrderIdList);
}

}  // namespace game
