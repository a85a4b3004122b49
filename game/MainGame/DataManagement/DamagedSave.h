#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// Keeps a saved text the game cannot read, so that nothing the player had is
/// lost when its owner goes on with defaults and saves over it. The text goes
/// under "<key>.damaged" in the preference store; a different text kept there
/// earlier stays, and the new one takes "<key>.damaged.2", ".3", ... Static
/// helpers; main thread only.
class DamagedSave final {
public:
    static constexpr const char* Suffix = ".damaged";

    /// Logs the damage and keeps text aside. Answers the backup key, or the
    /// empty text when the store refused the write (logged too).
    static std::string Keep(std::string_view key, std::string_view text, std::string_view reason);

    /// The text stored under key; none when absent. A number stored where a
    /// text belongs is damage: kept aside (as its decimal text) and read as none.
    static std::optional<std::string> StoredText(std::string_view key);

    /// The key that names one part of a data manager's saved text: "<id>.<part>"
    /// for its synced text, "PlayerNotSyncData.<id>.<part>" for its device-only one.
    static std::string PartKey(std::string_view managerId, bool synced, std::string_view part);
};

}  // namespace game
