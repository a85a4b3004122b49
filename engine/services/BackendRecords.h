#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// Who may read a key of a player's data: the player alone, or others too.
enum class UserDataPermission : std::int32_t { Private = 0, Public = 1 };

/// One key of a player's data as the backend keeps it.
struct UserDataRecord {
    std::string value;
    UserDataPermission permission = UserDataPermission::Private;
};

/// What a login answers: the player's ids and the combined information the
/// game asks for with every login.
struct BackendLoginResult {
    std::string playerId;                            // the backend's id of the player
    std::string entityId;                            // the player's id within this title
    bool newlyCreated = false;                       // the login made the account
    std::map<std::string, UserDataRecord> userData;  // key -> value and permission
    std::int64_t dataVersion = 0;                    // raised by every accepted update; 0 = never written
    std::string lastWriterInstallId;                 // the install that wrote last; empty = none yet
    std::map<std::string, std::string> titleData;    // the title's shared key -> value
};

/// A refused or failed request. `error` is a code name the game can test
/// (see BackendErrors), `message` is for the log; neither carries a secret.
struct BackendError {
    std::string error;
    std::string message;
    std::map<std::string, std::vector<std::string>> details;  // field -> what is wrong with it

    /// "Error Code: <code> | Error: <message>", then one line per detail: "<field>: <messages>".
    std::string Describe() const {
        std::string text = "Error Code: " + error + " | Error: " + message;
        for (const auto& [field, messages] : details) {
            text += "\n" + field + ":";
            for (std::size_t i = 0; i < messages.size(); ++i)
                text += (i == 0 ? " " : ", ") + messages[i];
        }
        return text;
    }
};

/// The error code names the backend answers with.
struct BackendErrors {
    static constexpr const char* ConnectionError = "ConnectionError";  // no answer arrived
    static constexpr const char* InvalidRequest = "InvalidRequest";    // malformed or too large
    static constexpr const char* InvalidTitleId = "InvalidTitleId";
    static constexpr const char* InvalidCode = "InvalidCode";  // unknown, used or expired sign-in code
    static constexpr const char* AccountNotFound = "AccountNotFound";
    static constexpr const char* InvalidCredentials = "InvalidCredentials";
    static constexpr const char* NotAuthenticated =
        "NotAuthenticated";  // no, an unknown or an expired ticket
    static constexpr const char* DataVersionConflict = "DataVersionConflict";
    static constexpr const char* ServiceError = "ServiceError";  // the store failed
    static constexpr const char* TooManyRequests =
        "TooManyRequests";  // over a limit; the answer says when to retry
};

/// A request's outcome: the value, or the error that refused it.
template <class T>
struct BackendAnswer {
    bool ok = false;
    T value{};
    BackendError error;

    static BackendAnswer Success(T value) { return BackendAnswer{true, std::move(value), {}}; }
    static BackendAnswer Failure(std::string code, std::string message) {
        return BackendAnswer{false, T{}, BackendError{std::move(code), std::move(message), {}}};
    }
    static BackendAnswer Failure(BackendError error) { return BackendAnswer{false, T{}, std::move(error)}; }
};

/// A login accepted by the store: the session ticket and the combined information.
struct BackendSession {
    std::string ticket;  // random; the server forgets it when it expires
    BackendLoginResult result;
};

/// One change of a player's data.
struct UserDataUpdate {
    std::map<std::string, std::string> data;  // keys to write
    std::vector<std::string> keysToRemove;
    UserDataPermission permission = UserDataPermission::Private;
    std::int64_t expectedVersion = -1;  // the version the client last saw; -1 = write whatever is there
    std::string requestId;              // a retry with the same id answers the first result again
    std::string installId;              // the install that writes
};

/// A platform account of the simulated sign-in service, as its credential store keeps it.
struct PlatformAccount {
    std::string platformId;
    std::string secret;
    std::string displayName;
};

/// A successful platform authentication: the one-time server code and the profile.
struct PlatformSignInResult {
    std::string serverCode;  // single use, short lived; hand it straight to the backend login
    std::string displayName;
    std::string avatarUrl;  // empty when the service has no avatar to offer
};

}  // namespace engine
