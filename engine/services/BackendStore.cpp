#include "engine/services/BackendStore.h"

#include <sqlite3.h>

#include <chrono>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/services/Secrets.h"

namespace engine {
namespace {

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS players (
  player_id TEXT PRIMARY KEY, entity_id TEXT NOT NULL, created_at INTEGER NOT NULL,
  data_version INTEGER NOT NULL DEFAULT 0, last_install_id TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS user_data (
  player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, permission INTEGER NOT NULL,
  PRIMARY KEY (player_id, key));
CREATE TABLE IF NOT EXISTS title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS sessions (
  ticket_hash TEXT PRIMARY KEY, player_id TEXT NOT NULL, expires_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS platform_accounts (
  platform_id TEXT PRIMARY KEY, salt TEXT NOT NULL, secret_hash TEXT NOT NULL,
  display_name TEXT NOT NULL, player_id TEXT);
CREATE TABLE IF NOT EXISTS platform_codes (
  code_hash TEXT PRIMARY KEY, platform_id TEXT NOT NULL, expires_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS custom_ids (
  title_id TEXT NOT NULL, custom_id TEXT NOT NULL, salt TEXT NOT NULL, secret_hash TEXT NOT NULL,
  player_id TEXT NOT NULL, PRIMARY KEY (title_id, custom_id));
CREATE TABLE IF NOT EXISTS update_requests (
  player_id TEXT NOT NULL, request_id TEXT NOT NULL, version INTEGER NOT NULL, error TEXT NOT NULL,
  PRIMARY KEY (player_id, request_id));
)";

/// One prepared statement; values are bound, never pasted into the text.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            Log::Error(std::string("backend store: ") + sqlite3_errmsg(db));
            stmt_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(const std::string& text) {
        if (stmt_)
            sqlite3_bind_text(stmt_, ++index_, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(std::int64_t number) {
        if (stmt_) sqlite3_bind_int64(stmt_, ++index_, number);
        return *this;
    }
    /// True while a row is there.
    bool Step() {
        if (!stmt_) return false;
        int code = sqlite3_step(stmt_);
        if (code == SQLITE_ROW) return true;
        if (code != SQLITE_DONE) failed_ = true;
        return false;
    }
    /// Runs a statement without rows; false when it failed.
    bool Run() {
        Step();
        return stmt_ != nullptr && !failed_;
    }
    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(stmt_, column);
        int bytes = sqlite3_column_bytes(stmt_, column);
        return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes)) : "";
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    bool IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
    bool Failed() const { return stmt_ == nullptr || failed_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int index_ = 0;
    bool failed_ = false;
};

/// Commits when asked, rolls back otherwise.
class Transaction {
public:
    explicit Transaction(sqlite3* db) : db_(db) {
        begun_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~Transaction() {
        if (begun_ && !done_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    bool Begun() const { return begun_; }
    bool Commit() {
        done_ = true;
        return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3* db_;
    bool begun_ = false;
    bool done_ = false;
};

template <class T>
BackendAnswer<T> StoreFailure() {
    return BackendAnswer<T>::Failure(BackendErrors::ServiceError, "the backend's store failed");
}

bool SecretMatches(const std::string& salt, const std::string& hash, const std::string& secret) {
    return Secrets::Equal(Secrets::HashSecret(salt, secret), hash);
}

}  // namespace

BackendStore::BackendStore(const std::filesystem::path& file, std::string titleId, Clock clock)
    : titleId_(std::move(titleId)), clock_(std::move(clock)) {
    if (sqlite3_open_v2(file.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        Log::Error("backend store: cannot open " + file.string() + ": " + sqlite3_errmsg(db_));
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    sqlite3_busy_timeout(db_, 5000);
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") || !Exec(kSchema)) {
        Log::Error("backend store: " + file.string() + " is not a backend store");
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

bool BackendStore::IsDamaged(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return false;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        const int code = sqlite3_errcode(db) & 0xff;
        sqlite3_close(db);
        return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
    }
    sqlite3_stmt* check = nullptr;
    bool damaged = false;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
        const int code = sqlite3_errcode(db) & 0xff;
        damaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
    } else {
        int step = sqlite3_step(check);
        if (step == SQLITE_ROW) {
            const unsigned char* answer = sqlite3_column_text(check, 0);
            damaged = answer == nullptr || std::string(reinterpret_cast<const char*>(answer)) != "ok";
        } else {
            const int code = sqlite3_errcode(db) & 0xff;
            damaged = code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
        }
    }
    sqlite3_finalize(check);
    sqlite3_close(db);
    return damaged;
}

BackendStore::~BackendStore() {
    if (db_) sqlite3_close(db_);
}

std::int64_t BackendStore::Now() const {
    if (clock_) return clock_();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool BackendStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    Log::Error(std::string("backend store: ") + (message ? message : "failed"));
    sqlite3_free(message);
    return false;
}

bool BackendStore::SetTitleData(const std::map<std::string, std::string>& titleData) {
    if (!db_) return false;
    Transaction transaction(db_);
    if (!transaction.Begun() || !Statement(db_, "DELETE FROM title_data").Run()) return false;
    for (const auto& [key, value] : titleData)
        if (!Statement(db_, "INSERT INTO title_data (key, value) VALUES (?, ?)").Bind(key).Bind(value).Run())
            return false;
    return transaction.Commit();
}

BackendAnswer<PlatformAccount> BackendStore::RegisterPlatformAccount(const std::string& displayName) {
    if (!db_) return StoreFailure<PlatformAccount>();
    PlatformAccount account;
    account.platformId = Secrets::RandomHex(12);
    account.secret = Secrets::RandomHex(32);
    account.displayName = displayName.empty() ? "Player " + account.platformId.substr(0, 6) : displayName;
    const std::string salt = Secrets::RandomHex(16);
    bool stored = Statement(db_,
                            "INSERT INTO platform_accounts (platform_id, salt, secret_hash, display_name) "
                            "VALUES (?, ?, ?, ?)")
                      .Bind(account.platformId)
                      .Bind(salt)
                      .Bind(Secrets::HashSecret(salt, account.secret))
                      .Bind(account.displayName)
                      .Run();
    if (!stored) return StoreFailure<PlatformAccount>();
    return BackendAnswer<PlatformAccount>::Success(std::move(account));
}

BackendAnswer<PlatformSignInResult> BackendStore::IssuePlatformCode(const std::string& platformId,
                                                                    const std::string& secret) {
    if (!db_) return StoreFailure<PlatformSignInResult>();
    Statement account(db_,
                      "SELECT salt, secret_hash, display_name FROM platform_accounts WHERE platform_id = ?");
    account.Bind(platformId);
    if (!account.Step() || !SecretMatches(account.Text(0), account.Text(1), secret))
        return BackendAnswer<PlatformSignInResult>::Failure(BackendErrors::InvalidCredentials,
                                                            "unknown platform account or wrong secret");
    PlatformSignInResult result;
    result.serverCode = Secrets::RandomHex(24);
    result.displayName = account.Text(2);
    const std::int64_t now = Now();
    Statement(db_, "DELETE FROM platform_codes WHERE expires_at <= ?").Bind(now).Run();
    if (!Statement(db_, "INSERT INTO platform_codes (code_hash, platform_id, expires_at) VALUES (?, ?, ?)")
             .Bind(Secrets::Sha256Hex(result.serverCode))
             .Bind(platformId)
             .Bind(now + kCodeSeconds)
             .Run())
        return StoreFailure<PlatformSignInResult>();
    return BackendAnswer<PlatformSignInResult>::Success(std::move(result));
}

BackendAnswer<BackendStore::Player> BackendStore::MakePlayer() {
    Player player{Secrets::RandomHex(8), Secrets::RandomHex(8)};
    if (!Statement(db_, "INSERT INTO players (player_id, entity_id, created_at) VALUES (?, ?, ?)")
             .Bind(player.playerId)
             .Bind(player.entityId)
             .Bind(Now())
             .Run())
        return StoreFailure<Player>();
    return BackendAnswer<Player>::Success(std::move(player));
}

BackendAnswer<BackendSession> BackendStore::LoginWithPlatform(const std::string& titleId,
                                                              const std::string& code, bool createAccount) {
    if (!db_) return StoreFailure<BackendSession>();
    if (titleId != titleId_)
        return BackendAnswer<BackendSession>::Failure(BackendErrors::InvalidTitleId, "unknown title");
    Transaction transaction(db_);
    if (!transaction.Begun()) return StoreFailure<BackendSession>();
    const std::string codeHash = Secrets::Sha256Hex(code);
    Statement found(db_, "SELECT platform_id, expires_at FROM platform_codes WHERE code_hash = ?");
    found.Bind(codeHash);
    if (!found.Step()) {
        return BackendAnswer<BackendSession>::Failure(BackendErrors::InvalidCode,
                                                      "the sign-in code is unknown or used");
    }
    const std::string platformId = found.Text(0);
    const bool expired = found.Int(1) <= Now();
    // A code is good for one attempt, whatever its outcome.
    if (!Statement(db_, "DELETE FROM platform_codes WHERE code_hash = ?").Bind(codeHash).Run())
        return StoreFailure<BackendSession>();
    if (expired) {
        transaction.Commit();
        return BackendAnswer<BackendSession>::Failure(BackendErrors::InvalidCode,
                                                      "the sign-in code has expired");
    }
    Statement account(db_, "SELECT player_id FROM platform_accounts WHERE platform_id = ?");
    account.Bind(platformId);
    if (!account.Step()) return StoreFailure<BackendSession>();
    std::optional<Player> player;
    bool created = false;
    if (!account.IsNull(0)) {
        Statement known(db_, "SELECT player_id, entity_id FROM players WHERE player_id = ?");
        known.Bind(account.Text(0));
        if (known.Step()) player = Player{known.Text(0), known.Text(1)};
    }
    if (!player) {
        if (!createAccount) {
            transaction.Commit();
            return BackendAnswer<BackendSession>::Failure(BackendErrors::AccountNotFound,
                                                          "no account for this platform player");
        }
        BackendAnswer<Player> made = MakePlayer();
        if (!made.ok) return BackendAnswer<BackendSession>::Failure(made.error);
        player = made.value;
        created = true;
        if (!Statement(db_, "UPDATE platform_accounts SET player_id = ? WHERE platform_id = ?")
                 .Bind(player->playerId)
                 .Bind(platformId)
                 .Run())
            return StoreFailure<BackendSession>();
    }
    BackendAnswer<BackendSession> session = OpenSession(*player, created);
    if (!session.ok || !transaction.Commit()) return StoreFailure<BackendSession>();
    return session;
}

BackendAnswer<BackendSession> BackendStore::LoginWithCustomId(const std::string& titleId,
                                                              const std::string& customId,
                                                              const std::string& secret, bool createAccount) {
    if (!db_) return StoreFailure<BackendSession>();
    if (titleId != titleId_)
        return BackendAnswer<BackendSession>::Failure(BackendErrors::InvalidTitleId, "unknown title");
    if (customId.empty() || customId.size() > kMaxKeyLength || secret.size() < 16)
        return BackendAnswer<BackendSession>::Failure(BackendErrors::InvalidRequest,
                                                      "a custom id and a secret of 16 or more characters");
    Transaction transaction(db_);
    if (!transaction.Begun()) return StoreFailure<BackendSession>();
    Statement found(db_,
                    "SELECT c.salt, c.secret_hash, p.player_id, p.entity_id FROM custom_ids c "
                    "JOIN players p ON p.player_id = c.player_id WHERE c.title_id = ? AND c.custom_id = ?");
    found.Bind(titleId).Bind(customId);
    if (found.Step()) {
        if (!SecretMatches(found.Text(0), found.Text(1), secret))
            return BackendAnswer<BackendSession>::Failure(BackendErrors::InvalidCredentials,
                                                          "wrong secret for this custom id");
        BackendAnswer<BackendSession> session = OpenSession(Player{found.Text(2), found.Text(3)}, false);
        if (!session.ok || !transaction.Commit()) return StoreFailure<BackendSession>();
        return session;
    }
    if (!createAccount)
        return BackendAnswer<BackendSession>::Failure(BackendErrors::AccountNotFound,
                                                      "no account for this id");
    BackendAnswer<Player> made = MakePlayer();
    if (!made.ok) return BackendAnswer<BackendSession>::Failure(made.error);
    const std::string salt = Secrets::RandomHex(16);
    if (!Statement(db_,
                   "INSERT INTO custom_ids (title_id, custom_id, salt, secret_hash, player_id) "
                   "VALUES (?, ?, ?, ?, ?)")
             .Bind(titleId)
             .Bind(customId)
             .Bind(salt)
             .Bind(Secrets::HashSecret(salt, secret))
             .Bind(made.value.playerId)
             .Run())
        return StoreFailure<BackendSession>();
    BackendAnswer<BackendSession> session = OpenSession(made.value, true);
    if (!session.ok || !transaction.Commit()) return StoreFailure<BackendSession>();
    return session;
}

BackendAnswer<BackendSession> BackendStore::OpenSession(const Player& player, bool newlyCreated) {
    BackendAnswer<BackendLoginResult> combined = Combined(player, newlyCreated);
    if (!combined.ok) return BackendAnswer<BackendSession>::Failure(combined.error);
    BackendSession session;
    session.ticket = Secrets::RandomHex(32);
    session.result = std::move(combined.value);
    const std::int64_t now = Now();
    Statement(db_, "DELETE FROM sessions WHERE expires_at <= ?").Bind(now).Run();
    if (!Statement(db_, "INSERT INTO sessions (ticket_hash, player_id, expires_at) VALUES (?, ?, ?)")
             .Bind(Secrets::Sha256Hex(session.ticket))
             .Bind(player.playerId)
             .Bind(now + kTicketSeconds)
             .Run())
        return StoreFailure<BackendSession>();
    return BackendAnswer<BackendSession>::Success(std::move(session));
}

BackendAnswer<BackendLoginResult> BackendStore::Combined(const Player& player, bool newlyCreated) {
    BackendLoginResult result;
    result.playerId = player.playerId;
    result.entityId = player.entityId;
    result.newlyCreated = newlyCreated;
    Statement meta(db_, "SELECT data_version, last_install_id FROM players WHERE player_id = ?");
    meta.Bind(player.playerId);
    if (!meta.Step()) return StoreFailure<BackendLoginResult>();
    result.dataVersion = meta.Int(0);
    result.lastWriterInstallId = meta.Text(1);
    Statement data(db_, "SELECT key, value, permission FROM user_data WHERE player_id = ?");
    data.Bind(player.playerId);
    while (data.Step())
        result.userData[data.Text(0)] = UserDataRecord{
            data.Text(1), data.Int(2) == 1 ? UserDataPermission::Public : UserDataPermission::Private};
    Statement title(db_, "SELECT key, value FROM title_data");
    while (title.Step())
        result.titleData[title.Text(0)] = title.Text(1);
    if (data.Failed() || title.Failed()) return StoreFailure<BackendLoginResult>();
    return BackendAnswer<BackendLoginResult>::Success(std::move(result));
}

BackendAnswer<BackendLoginResult> BackendStore::ReadUserData(const std::string& readerId,
                                                             const std::string& ownerId) {
    if (!db_) return StoreFailure<BackendLoginResult>();
    const std::string owner = ownerId.empty() ? readerId : ownerId;
    Statement known(db_, "SELECT player_id, entity_id FROM players WHERE player_id = ?");
    known.Bind(owner);
    if (owner.empty() || !known.Step())
        return BackendAnswer<BackendLoginResult>::Failure(BackendErrors::AccountNotFound, "no such player");
    BackendAnswer<BackendLoginResult> read = Combined(Player{known.Text(0), known.Text(1)}, false);
    if (!read.ok) return read;
    read.value.titleData.clear();
    if (owner == readerId) return read;
    // Another player sees the public keys only, and nothing of the history.
    std::erase_if(read.value.userData,
                  [](const auto& entry) { return entry.second.permission != UserDataPermission::Public; });
    read.value.dataVersion = 0;
    read.value.lastWriterInstallId.clear();
    return read;
}

BackendAnswer<std::string> BackendStore::PlayerOfTicket(const std::string& ticket) {
    if (!db_) return StoreFailure<std::string>();
    Statement found(db_, "SELECT player_id FROM sessions WHERE ticket_hash = ? AND expires_at > ?");
    found.Bind(Secrets::Sha256Hex(ticket)).Bind(Now());
    if (ticket.empty() || !found.Step())
        return BackendAnswer<std::string>::Failure(BackendErrors::NotAuthenticated,
                                                   "no session: log in again");
    return BackendAnswer<std::string>::Success(found.Text(0));
}

std::string BackendStore::ProblemWith(const UserDataUpdate& update) {
    if (update.data.size() + update.keysToRemove.size() > kMaxKeysPerUpdate)
        return "at most " + std::to_string(kMaxKeysPerUpdate) + " keys per update";
    for (const auto& [key, value] : update.data) {
        if (key.empty() || key.size() > kMaxKeyLength) return "a key is empty or too long";
        if (value.size() > kMaxValueBytes) return "the value of " + key + " is too large";
    }
    for (const std::string& key : update.keysToRemove)
        if (key.empty() || key.size() > kMaxKeyLength) return "a key to remove is empty or too long";
    if (update.requestId.size() > kMaxKeyLength || update.installId.size() > kMaxKeyLength)
        return "the request or install id is too long";
    return "";
}

BackendAnswer<std::int64_t> BackendStore::UpdateUserData(const std::string& playerId,
                                                         const UserDataUpdate& update) {
    if (!db_) return StoreFailure<std::int64_t>();
    std::string problem = ProblemWith(update);
    if (!problem.empty()) return BackendAnswer<std::int64_t>::Failure(BackendErrors::InvalidRequest, problem);
    Transaction transaction(db_);
    if (!transaction.Begun()) return StoreFailure<std::int64_t>();
    if (!update.requestId.empty()) {
        Statement seen(db_,
                       "SELECT version, error FROM update_requests WHERE player_id = ? AND request_id = ?");
        seen.Bind(playerId).Bind(update.requestId);
        if (seen.Step()) {
            if (seen.Text(1).empty()) return BackendAnswer<std::int64_t>::Success(seen.Int(0));
            return BackendAnswer<std::int64_t>::Failure(seen.Text(1), "refused when first sent");
        }
    }
    BackendAnswer<std::int64_t> answer = ApplyUpdate(playerId, update);
    if (!answer.ok && answer.error.error == BackendErrors::ServiceError) return answer;
    if (!update.requestId.empty() &&
        !Statement(db_,
                   "INSERT INTO update_requests (player_id, request_id, version, error) VALUES (?, ?, ?, ?)")
             .Bind(playerId)
             .Bind(update.requestId)
             .Bind(answer.value)
             .Bind(answer.ok ? std::string() : answer.error.error)
             .Run())
        return StoreFailure<std::int64_t>();
    if (!transaction.Commit()) return StoreFailure<std::int64_t>();
    return answer;
}

BackendAnswer<std::int64_t> BackendStore::ApplyUpdate(const std::string& playerId,
                                                      const UserDataUpdate& update) {
    Statement meta(db_, "SELECT data_version FROM players WHERE player_id = ?");
    meta.Bind(playerId);
    if (!meta.Step()) return StoreFailure<std::int64_t>();
    const std::int64_t version = meta.Int(0);
    if (update.expectedVersion >= 0 && update.expectedVersion != version) {
        BackendAnswer<std::int64_t> conflict = BackendAnswer<std::int64_t>::Failure(
            BackendErrors::DataVersionConflict,
            "the data changed since version " + std::to_string(update.expectedVersion));
        conflict.error.details["expectedVersion"] = {"the server holds version " + std::to_string(version)};
        return conflict;
    }
    const std::int64_t permission = update.permission == UserDataPermission::Public ? 1 : 0;
    for (const auto& [key, value] : update.data)
        if (!Statement(db_,
                       "INSERT INTO user_data (player_id, key, value, permission) VALUES (?, ?, ?, ?) "
                       "ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value, "
                       "permission = excluded.permission")
                 .Bind(playerId)
                 .Bind(key)
                 .Bind(value)
                 .Bind(permission)
                 .Run())
            return StoreFailure<std::int64_t>();
    for (const std::string& key : update.keysToRemove)
        if (!Statement(db_, "DELETE FROM user_data WHERE player_id = ? AND key = ?")
                 .Bind(playerId)
                 .Bind(key)
                 .Run())
            return StoreFailure<std::int64_t>();
    if (!Statement(db_, "UPDATE players SET data_version = ?, last_install_id = ? WHERE player_id = ?")
             .Bind(version + 1)
             .Bind(update.installId)
             .Bind(playerId)
             .Run())
        return StoreFailure<std::int64_t>();
    return BackendAnswer<std::int64_t>::Success(version + 1);
}

}  // namespace engine
