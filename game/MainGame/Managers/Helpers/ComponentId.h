#pragma once
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace game {

/// A content id as authored and saved: an item id, a reward id such as
/// "Coin", a handler id. "None" marks the absence of an id, which is not the
/// same as an empty id. Saved as an object with the one field "stringId"
/// (a null there reads as empty). Compared by its text only.
struct ComponentId {
    static constexpr std::string_view None = "None";

    std::string stringId;

    ComponentId() = default;
    ComponentId(std::string id) : stringId(std::move(id)) {}  // NOLINT: ids read as text

    bool IsNone() const { return stringId == None; }
    bool IsEmpty() const { return stringId.empty(); }
    bool Equals(std::string_view other) const { return stringId == other; }
    bool Equals(const ComponentId& other) const { return stringId == other.stringId; }
    bool operator==(const ComponentId& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ComponentId, stringId)

}  // namespace game
