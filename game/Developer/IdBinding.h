#pragma once
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace developer {

/// One entry of an item-id migration table: an old id (or a part of one) and
/// the id that replaces it, where "{level}" stands for the number formed by
/// every digit of the old id. A plain record of IdBindSO.
struct IdBinding {
    static constexpr std::string_view level = "{level}";

    std::string oldId;
    std::string newId;  // may hold level

    /// Whether this binding's old id occurs in the given id.
    bool ContainsOldId(std::string_view id) const;
    /// newId with every "{level}" replaced by the digits of the given id read
    /// as a whole number; an id without digits throws engine::ContentError.
    std::string GetNewId(std::string_view id) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IdBinding, oldId, newId)

}  // namespace developer
