#pragma once
#include "engine/json/Json.h"

namespace game {

/// A saved feature record whose fields belong to a feature not built yet: the
/// stored JSON object is kept whole, so reading and writing it again loses
/// nothing. The feature replaces it by its own fields, under the same name.
struct KeptJsonRecord {
    engine::json::Value fields = engine::json::Value::object();

    bool operator==(const KeptJsonRecord& other) const { return fields == other.fields; }
};

inline void to_json(engine::json::Value& json, const KeptJsonRecord& record) {
    json = record.fields;
}

inline void from_json(const engine::json::Value& json, KeptJsonRecord& record) {
    engine::json::detail::RequireObject(json);
    record.fields = json;
}

}  // namespace game
