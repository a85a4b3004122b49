/*
 * Tests whether a binding applies to an id and builds the new id from the digits of the old one.
 */
#include "game/Developer/IdBinding.h"

#include <cctype>

#include "engine/content/ContentError.h"

namespace developer {

bool IdBinding::ContainsOldId(std::string_view id) const {
    return id.find(oldId) != std::string_view::npos;
}

std::string IdBinding::GetNewId(std::string_view id) const {
    std::string digits;
    for (char c : id)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    if (digits.empty())
        throw engine::ContentError("IdBinding", "oldId",
                                   "\"" + std::string(id) + "\" has no digits for " + std::string(level));
    // As a whole number: leading zeros go ("L012" gives 12).
    const std::size_t first = digits.find_first_not_of('0');
    // "000" has no digit other than zero and gives "0".
    const std::string number = first == std::string::npos ? "0" : digits.substr(first);
    std::string result = newId;
    // The search resumes behind the inserted number: "Cup_{level}" with "L012" becomes "Cup_12". A
    // new id without the marker comes back as it stands.
    for (std::size_t at = result.find(level); at != std::string::npos;
         at = result.find(level, at + number.size()))
        result.replace(at, level.size(), number);
    return result;
}

}  // namespace developer
