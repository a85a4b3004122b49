#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/services/BackendRecords.h"
#include "engine/services/Secrets.h"

struct sqlite3;

namespace engine {

class StatementCache;

/// The backend's accounts and data in one SQLite file: the players, the
/// per-player key-value data with its version and permissions, the title
/// data, the sessions, the platform accounts of the simulated sign-in service
/// with their one-time codes, and the install secrets of custom-id logins.
/// The server program and the local backend share it. Secrets, codes and
/// tickets are kept only as hashes; a secret's hash names its own round count,
/// so a store made with fewer rounds still verifies and is upgraded at the
/// next login. Every statement is parameterised and prepared once for the
/// store's life. The file and its journal are readable by their owner only.
/// Thread-safe: calls are serialised inside, and the slow secret hashing runs
/// outside that lock so a login never holds up another player's save.
class BackendStore final {
public:
    using Clock = std::function<std::int64_t()>;  // seconds since 1970, UTC

    static constexpr std::int64_t kCodeSeconds = 5 * 60;         // a sign-in code's life
    static constexpr std::int64_t kTicketSeconds = 4 * 60 * 60;  // a session's life
    static constexpr std::size_t kMaxKeyLength = 128;
    static constexpr std::size_t kMaxValueBytes = 512 * 1024;
    static constexpr std::size_t kMaxKeysPerUpdate = 64;
    // A retried update carries its request id only while its session lives;
    // the ids are kept well past that, then forgotten.
    static constexpr std::int64_t kRequestIdSeconds = 24 * 60 * 60;
    static constexpr int kMaxHashRounds = 10'000'000;  // a stored count above this is damage

    /// Opens (or makes) the file. A store that cannot open answers every call
    /// with ServiceError. New and upgraded secrets are hashed with hashRounds.
    BackendStore(const std::filesystem::path& file, std::string titleId, Clock clock = {},
                 int hashRounds = Secrets::kHashRounds);
    ~BackendStore();
    BackendStore(const BackendStore&) = delete;
    BackendStore& operator=(const BackendStore&) = delete;

    bool IsOpen() const { return db_ != nullptr; }
    const std::string& TitleId() const { return titleId_; }
    int HashRounds() const { return hashRounds_; }

    /// Replaces the title's shared data.
    bool SetTitleData(const std::map<std::string, std::string>& titleData);

    /// The sign-in service's side: a new platform account with a random id and secret.
    BackendAnswer<PlatformAccount> RegisterPlatformAccount(const std::string& displayName);
    /// A fresh one-time code for a platform account whose secret matches.
    BackendAnswer<PlatformSignInResult> IssuePlatformCode(const std::string& platformId,
                                                          const std::string& secret);

    /// Logs in with a platform code (used up by the attempt, whatever its outcome).
    BackendAnswer<BackendSession> LoginWithPlatform(const std::string& titleId, const std::string& code,
                                                    bool createAccount);
    /// Logs in with an install's custom id and its secret; the first login with
    /// createAccount registers the secret.
    BackendAnswer<BackendSession> LoginWithCustomId(const std::string& titleId, const std::string& customId,
                                                    const std::string& secret, bool createAccount);
    /// The player a live ticket belongs to; NotAuthenticated for none.
    BackendAnswer<std::string> PlayerOfTicket(const std::string& ticket);
    /// Applies an update and answers the new data version.
    BackendAnswer<std::int64_t> UpdateUserData(const std::string& playerId, const UserDataUpdate& update);

    /// What reader may see of owner's data (owner empty: reader's own): every
    /// key with the version for the player's own, public keys only for another.
    BackendAnswer<BackendLoginResult> ReadUserData(const std::string& readerId, const std::string& ownerId);

    /// Checks an update's shape; empty when it is acceptable.
    static std::string ProblemWith(const UserDataUpdate& update);

private:
    struct Player {
        std::string playerId;
        std::string entityId;
    };
    struct HashedSecret {
        std::string salt;
        std::string hash;
        int rounds = 0;
    };
    struct CustomIdRow {
        HashedSecret secret;
        Player player;
    };
    std::int64_t Now() const;
    bool Exec(const char* sql);
    bool Migrate();
    HashedSecret Hash(const std::string& secret) const;  // a fresh salt; call outside the lock
    BackendAnswer<std::optional<CustomIdRow>> FindCustomId(const std::string& customId);
    BackendAnswer<BackendSession> LoginKnownCustomId(const CustomIdRow& row, const std::string& secret);
    BackendAnswer<BackendSession> CreateCustomId(const std::string& customId, const std::string& secret);
    BackendAnswer<BackendSession> OpenSession(const Player& player, bool newlyCreated);
    BackendAnswer<Player> MakePlayer();
    BackendAnswer<BackendLoginResult> Combined(const Player& player, bool newlyCreated);
    BackendAnswer<std::int64_t> ApplyUpdate(const std::string& playerId, const UserDataUpdate& update);
    void ForgetOldRequests(std::int64_t now);

    sqlite3* db_ = nullptr;
    std::unique_ptr<StatementCache> statements_;
    std::string titleId_;
    Clock clock_;
    int hashRounds_;
    std::int64_t requestsPrunedAt_ = 0;
    mutable std::mutex mutex_;  // one call at a time reaches the file
};

}  // namespace engine
