/*
 * Passes preference reads and writes on to one store shared by the whole process. Each call looks
 * the store up anew, so a store installed by Use serves the very next call. Nothing here locks the
 * shared pointer.
 */
#include "engine/prefs/Prefs.h"

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace engine {

namespace {

// Built on first use, so it is ready even for a call made while other statics are being set up.
// Returned by reference because Use assigns through it.
std::shared_ptr<PreferenceStore>& Installed() {
    static std::shared_ptr<PreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    return store;
}

PreferenceStore& Store() {
    return *Installed();
}

}  // namespace

// Values are not carried over from the previous store, which is destroyed here unless someone
// else, such as an open PrefsBatch, still holds it.
void Prefs::Use(std::shared_ptr<PreferenceStore> store) {
    Installed() = store != nullptr ? std::move(store) : std::make_shared<MemoryPreferenceStore>();
}

void Prefs::UseDefaultFile() {
    // The new store is opened before the old one is let go.
    Use(std::make_shared<SqlitePreferenceStore>(SqlitePreferenceStore::DefaultFile()));
}

std::shared_ptr<PreferenceStore> Prefs::Current() {
    return Installed();
}

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void Prefs::SetInt(std::string_view key, std::int32_t value) {
    Store().SetInt(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
bool Prefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
void Prefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void Prefs::DeleteAll() {
    Store().DeleteAll();
}
void Prefs::Save() {
    Store().Save();
}
std::vector<PrefEntry> Prefs::Entries() {
    return Store().Entries();
}

}  // namespace engine
