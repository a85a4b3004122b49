#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

/// What game code calls to read and write preferences: forwards to the current
/// store. The app installs the file-backed store at start-up; until then, and in
/// unit tests that install nothing, an in-memory store is used. Main thread only.
class Prefs final {
public:
    /// Makes store the current one; null installs a fresh in-memory store.
    static void Use(std::shared_ptr<PreferenceStore> store);
    /// Opens the store file in the data folder and makes it the current one.
    static void UseDefaultFile();
    static std::shared_ptr<PreferenceStore> Current();

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();  // nothing to do: every write is durable already

    static std::vector<PrefEntry> Entries();  // sorted by key; for dumps
};

}  // namespace engine
