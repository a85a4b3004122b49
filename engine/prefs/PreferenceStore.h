#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefEntry.h"

namespace engine {

/// The key-value store that holds all of the player's saved state. Each key holds
/// one value in one of three slots (int32, float, text); writing a key replaces its
/// value and its slot. A read through the wrong slot gives the caller's default.
/// Every write is durable when it returns: there is no flush to forget.
///
/// Used from the main thread only. Game code reaches the current store through
/// the Prefs facade; tests install a MemoryPreferenceStore or a file-backed one.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, std::int32_t value) { Set(key, PrefValue(value)); }
    void SetFloat(std::string_view key, float value) { Set(key, PrefValue(value)); }
    void SetString(std::string_view key, std::string_view value) { Set(key, PrefValue(std::string(value))); }

    virtual bool HasKey(std::string_view key) const { return Get(key).has_value(); }
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// Does nothing: every write is already durable. Kept so callers that ask for a
    /// save read naturally.
    virtual void Save() {}

    /// Several writes in one transaction (one disk flush). Batches nest; the writes
    /// are durable when the outermost EndBatch returns. Prefer the PrefsBatch scope.
    virtual void BeginBatch() = 0;
    virtual void EndBatch() = 0;

    /// The value under key, in whichever slot it is; empty when absent.
    virtual std::optional<PrefValue> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, const PrefValue& value) = 0;

    /// Where the values are kept on disk; empty for a store in memory.
    virtual std::filesystem::path File() const { return {}; }
    /// False when writes cannot reach the disk for this run (the folder is
    /// read-only): the values live in memory only, and the player must be told.
    virtual bool CanSave() const { return true; }
    /// The copy a damaged file was moved to at opening; empty when none.
    virtual std::filesystem::path DamagedCopy() const { return {}; }

    /// Every key with its value, sorted by key.
    virtual std::vector<PrefEntry> Entries() const = 0;
    std::vector<std::string> Keys() const;  // sorted
};

}  // namespace engine
