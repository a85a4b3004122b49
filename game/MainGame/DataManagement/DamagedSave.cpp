/*
 * Puts unreadable saved texts aside under backup keys. Damage arrives from the shared JSON readers
 * through KeepFromReader, from StoredText when it meets a number, or from direct calls to Keep,
 * which picks the key with BackupKeyFor and writes the text. The preference store must be open for
 * this; only KeepFromReader checks that itself.
 */
#include "game/MainGame/DataManagement/DamagedSave.h"

#include <exception>
#include <optional>
#include <variant>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"

namespace game {
namespace {

// The first backup key that is free or already holds this very text, so a
// damage met again at every start is kept once.
std::string BackupKeyFor(std::string_view key, std::string_view text) {
    std::string base = std::string(key) + DamagedSave::Suffix;
    // For key "A" with another text already under "A.damaged", n = 1 is passed over and n = 2
    // gives "A.damaged.2". A backup that holds a number never matches and is passed over too.
    for (int n = 1;; ++n) {
        std::string candidate = n == 1 ? base : base + "." + std::to_string(n);
        if (!engine::Prefs::HasKey(candidate)) return candidate;
        std::optional<engine::PrefValue> kept = engine::Prefs::Current()->Get(candidate);
        const std::string* keptText = kept ? std::get_if<std::string>(&*kept) : nullptr;
        if (keptText != nullptr && *keptText == text) return candidate;
    }
}

// Saved texts the shared JSON readers could not read whole come here.
void KeepFromReader(std::string_view owner, std::string_view text, std::string_view reason) {
    // Keep would use the store without checking for it, so with none open the damage can only be
    // logged.
    if (engine::Prefs::Current() == nullptr) {
        engine::Log::Error("saves: '" + std::string(owner) + "' does not read (" + std::string(reason) +
                           ") and no store is open to keep it");
        return;
    }
    DamagedSave::Keep(owner, text, reason);
}

// The comma expression makes the call run while this file's statics are initialised, so no
// start-up code has to install the keeper.
const bool keeperInstalled = (engine::json::SetDamageKeeper(&KeepFromReader), true);

}  // namespace

std::string DamagedSave::Keep(std::string_view key, std::string_view text, std::string_view reason) {
    std::string backup;
    // A store that throws must not stop the load that met the damage; the caller sees the failure
    // as an empty backup key.
    try {
        backup = BackupKeyFor(key, text);
        engine::Prefs::SetString(backup, text);
    } catch (const std::exception& error) {
        engine::Log::Error("saves: '" + std::string(key) + "' (" + std::string(reason) +
                           ") could not be kept aside (" + error.what() + ")");
        return {};
    }
    engine::Log::Error("saves: '" + std::string(key) + "' kept aside as '" + backup + "' (" +
                       std::string(reason) + ")");
    return backup;
}

std::optional<std::string> DamagedSave::StoredText(std::string_view key) {
    std::optional<engine::PrefValue> stored = engine::Prefs::Current()->Get(key);
    if (!stored) return std::nullopt;
    // Moves out of this call's own copy, so the stored preference is untouched.
    if (std::string* text = std::get_if<std::string>(&*stored)) return std::move(*text);
    // An integer 12 is kept as "12" and a float 1.5 as "1.500000".
    std::string number = std::holds_alternative<std::int32_t>(*stored)
                             ? std::to_string(std::get<std::int32_t>(*stored))
                             : std::to_string(std::get<float>(*stored));
    Keep(key, number, "stored as a number, not a text");
    return std::nullopt;
}

// The prefix keeps damage in a manager's device-only text from sharing a backup key with the same
// part of its synced text.
std::string DamagedSave::PartKey(std::string_view managerId, bool synced, std::string_view part) {
    std::string key = synced ? std::string(managerId) : "PlayerNotSyncData." + std::string(managerId);
    return key + "." + std::string(part);
}

}  // namespace game
