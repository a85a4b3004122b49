#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

/// One stored preference value: a 32-bit integer, a float or a text. The
/// alternative held is the slot the value was written to.
using PrefValue = std::variant<std::int32_t, float, std::string>;

/// One key of the preference store with its value, as listed by
/// PreferenceStore::Entries() for dumps.
struct PrefEntry {
    std::string key;
    PrefValue value;
};

}  // namespace engine
