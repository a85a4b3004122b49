#pragma once
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace game {

/// The text id of a story item asset, an item slot or an entity.
struct LumaroId {
    std::string id;

    LumaroId() = default;
    LumaroId(std::string value) : id(std::move(value)) {}  // NOLINT: ids are authored as text

    const std::string& Id() const { return id; }
    bool Equals(std::string_view other) const { return id == other; }
    bool operator==(const LumaroId& other) const = default;
};

// Authored either as the text itself or as {"id": "..."}.
inline void from_json(const engine::json::Value& json, LumaroId& value) {
    if (json.is_string()) {
        value.id = json.get<std::string>();
        return;
    }
    if (json.is_null()) {
        value.id.clear();
        return;
    }
    engine::json::detail::RequireObject(json);
    value.id = json.value("id", std::string());
}
inline void to_json(engine::json::Value& json, const LumaroId& value) {
    json = value.id;
}

}  // namespace game
