/*
 * Builds the typed reads on the virtual Get, and Keys on Entries, so each store supplies only
 * those two. Slots are not converted into each other: after SetInt("a", 3), GetFloat("a", 1.0f)
 * returns 1.0f, just as it would for an absent key.
 */
#include "engine/prefs/PreferenceStore.h"

namespace engine {

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    std::optional<PrefValue> value = Get(key);
    if (!value) return defaultValue;
    const std::int32_t* stored = std::get_if<std::int32_t>(&*value);
    return stored == nullptr ? defaultValue : *stored;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    std::optional<PrefValue> value = Get(key);
    if (!value) return defaultValue;
    const float* stored = std::get_if<float>(&*value);
    return stored == nullptr ? defaultValue : *stored;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::optional<PrefValue> value = Get(key);
    if (value) {
        // The optional is this call's own copy, so its text can be moved out.
        if (std::string* stored = std::get_if<std::string>(&*value)) return std::move(*stored);
    }
    return std::string(defaultValue);
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    for (PrefEntry& entry : Entries())
        keys.push_back(std::move(entry.key));
    return keys;
}

}  // namespace engine
