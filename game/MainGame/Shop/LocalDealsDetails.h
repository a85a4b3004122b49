#pragma once
#include <string>

#include "engine/json/Json.h"

namespace game {

/// Where one rotating deal set stands: the position of its deal on show in
/// the set's authored list (-1 before the first rotation).
struct LocalDealsDetails {
    std::string setId;
    int index = -1;

    bool operator==(const LocalDealsDetails& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalDealsDetails, setId, index)

}  // namespace game
