/*
 * Keeps players, their data, sessions, sign-in codes and hashed credentials in one SQLite file,
 * and answers logins, reads and updates from it. Calls lock the mutex, borrow prepared statements
 * through Statement, and wrap writes that belong together in a Transaction, which rolls back
 * unless Commit was called. Secret hashing is slow and runs with the mutex released, so those
 * paths read a row, hash, lock again and allow for a change made in between. A store that could
 * not be opened leaves db_ null, which the entry points test before they touch a statement.
 */
#include "engine/services/BackendStore.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/services/Secrets.h"

namespace engine {
namespace {

// Runs at every open. IF NOT EXISTS leaves the tables of an older store as they are, so a column
// added here also needs an entry in kAddedColumns to reach such a store.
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
  display_name TEXT NOT NULL, player_id TEXT, hash_rounds INTEGER NOT NULL DEFAULT 20000);
CREATE TABLE IF NOT EXISTS platform_codes (
  code_hash TEXT PRIMARY KEY, platform_id TEXT NOT NULL, expires_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS custom_ids (
  title_id TEXT NOT NULL, custom_id TEXT NOT NULL, salt TEXT NOT NULL, secret_hash TEXT NOT NULL,
  player_id TEXT NOT NULL, hash_rounds INTEGER NOT NULL DEFAULT 20000, PRIMARY KEY (title_id, custom_id));
CREATE TABLE IF NOT EXISTS update_requests (
  player_id TEXT NOT NULL, request_id TEXT NOT NULL, version INTEGER NOT NULL, error TEXT NOT NULL,
  created_at INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (player_id, request_id));
)";

// Run after the columns exist, on new and older stores alike.
constexpr const char* kIndexes = R"(
CREATE INDEX IF NOT EXISTS sessions_expiry ON sessions (expires_at);
CREATE INDEX IF NOT EXISTS platform_codes_expiry ON platform_codes (expires_at);
CREATE INDEX IF NOT EXISTS update_requests_age ON update_requests (created_at);
)";

/// Columns added since the first stores were made: table, column, its definition.
struct AddedColumn {
    const char* table;
    const char* column;
    const char* definition;
};
// Each entry has to agree with the column in kSchema. The default is required, since SQLite
// refuses to add a NOT NULL column without one, and it is also the value that rows already stored
// will show: they count as hashed with 20000 rounds.
constexpr AddedColumn kAddedColumns[] = {
    {"platform_accounts", "hash_rounds", "INTEGER NOT NULL DEFAULT 20000"},
    {"custom_ids", "hash_rounds", "INTEGER NOT NULL DEFAULT 20000"},
    {"update_requests", "created_at", "INTEGER NOT NULL DEFAULT 0"},
};

}  // namespace

/// The store's prepared statements: each text is prepared once and lent out;
/// a text already lent (a statement used inside another's loop) gets a fresh one.
class StatementCache {
public:
    explicit StatementCache(sqlite3* db) : db_(db) {}
    // Finalizes the idle statements only. A lent one is not in the map, so each Statement must be
    // gone before the cache is.
    ~StatementCache() {
        for (auto& [sql, stmt] : idle_)
            sqlite3_finalize(stmt);
    }
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // Taking a statement out of the map is what marks it as lent: a second Take of the same text
    // finds nothing and prepares another. Returns null when the text cannot be prepared, which
    // Statement then reports as a failure.
    sqlite3_stmt* Take(const char* sql) {
        auto found = idle_.find(sql);
        if (found != idle_.end()) {
            sqlite3_stmt* stmt = found->second;
            idle_.erase(found);
            return stmt;
        }
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
            Log::Error(std::string("backend store: ") + sqlite3_errmsg(db_));
            sqlite3_finalize(stmt);
            return nullptr;
        }
        return stmt;
    }
    // The reset ends whatever the statement was still reading, and clearing the bindings keeps one
    // borrower's values from the next. When an idle statement with this text is already there,
    // emplace refuses and this one is finalized, so the map holds at most one per text.
    void Give(const char* sql, sqlite3_stmt* stmt) {
        if (stmt == nullptr) return;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (!idle_.emplace(sql, stmt).second) sqlite3_finalize(stmt);
    }

private:
    sqlite3* db_;
    std::unordered_map<std::string, sqlite3_stmt*> idle_;
};

namespace {

/// One statement borrowed from the cache; values are bound, never pasted into the text.
class Statement {
public:
    // Only the pointer to the text is kept, and it is needed again on return to the cache, so the
    // text must outlive the statement, as a string literal does.
    Statement(StatementCache& cache, const char* sql) : cache_(cache), sql_(sql), stmt_(cache.Take(sql)) {}
    ~Statement() { cache_.Give(sql_, stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Fills the parameters in the order of the calls; SQLite counts them from 1, hence the
    // increment first. SQLITE_TRANSIENT makes SQLite copy the text, which is needed because a
    // bound temporary can be gone before Step runs, as in known.Bind(account.Text(0)). An empty
    // string is stored as empty text, not as NULL.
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
        // False means either that the rows are used up or that the statement failed; Failed()
        // tells the two apart.
        if (!stmt_) return false;
        int code = sqlite3_step(stmt_);
        if (code == SQLITE_ROW) return true;
        if (code != SQLITE_DONE) failed_ = true;
        return false;
    }
    /// Runs a statement without rows; false when it failed.
    bool Run() {
        // Step sets failed_ only for a result that is neither a row nor the end, so a statement
        // that changes no row still counts as a success.
        Step();
        return stmt_ != nullptr && !failed_;
    }
    // Valid only after Step returned true. The byte count is asked for after the text, so that it
    // is the length of the text form. NULL comes back as an empty string; use IsNull where the
    // difference matters.
    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(stmt_, column);
        int bytes = sqlite3_column_bytes(stmt_, column);
        return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes)) : "";
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    bool IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
    bool Failed() const { return stmt_ == nullptr || failed_; }

private:
    StatementCache& cache_;
    const char* sql_;
    sqlite3_stmt* stmt_;
    int index_ = 0;
    bool failed_ = false;
};

/// Commits when asked, rolls back otherwise.
class Transaction {
public:
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so what is read inside the transaction
    // cannot be changed by another connection before the writes that depend on it. Callers must
    // test Begun() before they go on.
    explicit Transaction(StatementCache& cache) : cache_(cache) {
        begun_ = Statement(cache_, "BEGIN IMMEDIATE").Run();
    }
    // Locals are destroyed in reverse order. Declared after the mutex lock and before the
    // statements that use it, a transaction rolls back once those statements are returned and
    // while the lock is still held.
    ~Transaction() {
        if (begun_ && !done_) Statement(cache_, "ROLLBACK").Run();
    }
    bool Begun() const { return begun_; }
    bool Commit() {
        done_ = true;
        return Statement(cache_, "COMMIT").Run();
    }

private:
    StatementCache& cache_;
    bool begun_ = false;
    bool done_ = false;
};

// The one answer for every kind of store trouble; SQLite's own text stays out of it.
template <class T>
BackendAnswer<T> StoreFailure() {
    return BackendAnswer<T>::Failure(BackendErrors::ServiceError, "the backend's store failed");
}

/// A stored round count outside 1..kMaxHashRounds is damage: never hashed with.
bool RoundsUsable(std::int64_t rounds) {
    return rounds >= 1 && rounds <= BackendStore::kMaxHashRounds;
}

// Hashes the offered secret with the salt and rounds of the stored row, not with the store's
// current count, so a row made at a lower count still matches. This takes the full hashing time,
// so call it without the mutex.
bool SecretMatches(const std::string& salt, const std::string& hash, int rounds, const std::string& secret) {
    return Secrets::Equal(Secrets::HashSecret(salt, secret, rounds), hash);
}

/// Makes the file owner-only before SQLite opens it (its journal files take
/// the file's mode), and mends the mode of a store made before.
void MakeOwnerOnly(const std::filesystem::path& file) {
    // Without O_TRUNC an existing store keeps its contents. The mode given here counts only for a
    // file that this call creates, hence the fchmod that follows.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string side = file.string() + suffix;
        ::chmod(side.c_str(), 0600);  // absent is fine
    }
}

}  // namespace

BackendStore::BackendStore(const std::filesystem::path& file, std::string titleId, Clock clock,
                           int hashRounds)
    : titleId_(std::move(titleId)), clock_(std::move(clock)), hashRounds_(hashRounds) {
    // Replaces an unusable count by the default, so a bad argument does not reach Hash and the
    // rows it writes.
    if (!RoundsUsable(hashRounds_)) hashRounds_ = Secrets::kHashRounds;
    // Has to come before SQLite opens the file: POSIX drops a process's locks on a file when one
    // of its descriptors for that file closes.
    MakeOwnerOnly(file);
    if (sqlite3_open_v2(file.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite normally hands back a connection even when opening failed; it holds the error
        // text and still has to be closed, in that order.
        Log::Error("backend store: cannot open " + file.string() + ": " + sqlite3_errmsg(db_));
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    // Waits up to 5000 ms, five seconds, for a lock held by another connection before a statement
    // fails.
    sqlite3_busy_timeout(db_, 5000);
    // The order matters and the chain stops at the first failure. Migrate alters tables that
    // kSchema must have made, and the indexes come last because one of them covers
    // update_requests.created_at, a column that an older store gets only in Migrate.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") || !Exec(kSchema) ||
        !Migrate() || !Exec(kIndexes)) {
        Log::Error("backend store: " + file.string() + " is not a backend store");
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    // Made only once the store is usable, so a db_ that is not null also means that statements_ is
    // there.
    statements_ = std::make_unique<StatementCache>(db_);
}

BackendStore::~BackendStore() {
    // The cache goes first, because SQLite refuses to close a connection that still has statements
    // not finalized.
    statements_.reset();
    if (db_) sqlite3_close(db_);
}

// Seconds since the Unix epoch, or whatever the given clock answers. Expiry times and request ages
// are all written and compared in this unit.
std::int64_t BackendStore::Now() const {
    if (clock_) return clock_();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// For fixed texts without values, run while the store is being opened and no statement cache
// exists yet. SQLite allocates the message, so it is released with sqlite3_free, which accepts
// null.
bool BackendStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    Log::Error(std::string("backend store: ") + (message ? message : "failed"));
    sqlite3_free(message);
    return false;
}

// Asks each table for its columns and adds those not there, so running it again changes nothing.
// It prepares its statements directly because statements_ is made only after this has succeeded.
bool BackendStore::Migrate() {
    for (const AddedColumn& added : kAddedColumns) {
        sqlite3_stmt* columns = nullptr;
        // Table and column names cannot be bound as parameters, so they are pasted into the text
        // here and in the ALTER TABLE below; they come only from kAddedColumns.
        const std::string pragma = std::string("PRAGMA table_info(") + added.table + ")";
        if (sqlite3_prepare_v2(db_, pragma.c_str(), -1, &columns, nullptr) != SQLITE_OK) return false;
        bool present = false;
        while (sqlite3_step(columns) == SQLITE_ROW) {
            // Column 1 of a table_info row is the column's name.
            const unsigned char* name = sqlite3_column_text(columns, 1);
            if (name != nullptr && std::string(reinterpret_cast<const char*>(name)) == added.column)
                present = true;
        }
        sqlite3_finalize(columns);
        if (present) continue;
        const std::string alter = std::string("ALTER TABLE ") + added.table + " ADD COLUMN " + added.column +
                                  " " + added.definition;
        if (!Exec(alter.c_str())) return false;
        Log::Info(std::string("backend store: added ") + added.table + "." + added.column);
    }
    // Request ids kept before they carried a time count from now, so a retry in flight still finds them.
    sqlite3_stmt* stamp = nullptr;
    // Zero is the default that the added column gives to existing rows, so it marks those without
    // a time. Left at zero, they would look older than any cut-off and be deleted by the first
    // ForgetOldRequests.
    if (sqlite3_prepare_v2(db_, "UPDATE update_requests SET created_at = ? WHERE created_at = 0", -1, &stamp,
                           nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_int64(stamp, 1, Now());
    const bool stamped = sqlite3_step(stamp) == SQLITE_DONE;
    sqlite3_finalize(stamp);
    return stamped;
}

// Draws a new salt for each call, so hashing one secret twice gives two different results. The
// round count is returned with the hash because SecretMatches needs both. It touches no table and
// needs no lock.
BackendStore::HashedSecret BackendStore::Hash(const std::string& secret) const {
    HashedSecret hashed;
    hashed.salt = Secrets::RandomHex(16);
    hashed.rounds = hashRounds_;
    hashed.hash = Secrets::HashSecret(hashed.salt, secret, hashed.rounds);
    return hashed;
}

// Replaces the whole set: the old rows are deleted and the new ones inserted in one transaction,
// so a failure at any row leaves the former title data in place. An empty map clears it.
bool BackendStore::SetTitleData(const std::map<std::string, std::string>& titleData) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!db_) return false;
    Transaction transaction(*statements_);
    if (!transaction.Begun() || !Statement(*statements_, "DELETE FROM title_data").Run()) return false;
    for (const auto& [key, value] : titleData)
        if (!Statement(*statements_, "INSERT INTO title_data (key, value) VALUES (?, ?)")
                 .Bind(key)
                 .Bind(value)
                 .Run())
            return false;
    return transaction.Commit();
}

// The plain secret leaves in this answer and nowhere else; the table gets only its salt, hash and
// round count, so it cannot be read back later. Hashing comes before the lock to keep other
// callers from waiting.
BackendAnswer<PlatformAccount> BackendStore::RegisterPlatformAccount(const std::string& displayName) {
    PlatformAccount account;
    account.platformId = Secrets::RandomHex(12);
    account.secret = Secrets::RandomHex(32);
    // Without a name, a platform id starting "a1b2c3d4" gives "Player a1b2c3".
    account.displayName = displayName.empty() ? "Player " + account.platformId.substr(0, 6) : displayName;
    const HashedSecret hashed = Hash(account.secret);
    std::lock_guard<std::mutex> lock(mutex_);
    if (!db_) return StoreFailure<PlatformAccount>();
    bool stored = Statement(*statements_,
                            "INSERT INTO platform_accounts (platform_id, salt, secret_hash, display_name, "
                            "hash_rounds) VALUES (?, ?, ?, ?, ?)")
                      .Bind(account.platformId)
                      .Bind(hashed.salt)
                      .Bind(hashed.hash)
                      .Bind(account.displayName)
                      .Bind(std::int64_t{hashed.rounds})
                      .Run();
    if (!stored) return StoreFailure<PlatformAccount>();
    return BackendAnswer<PlatformAccount>::Success(std::move(account));
}

BackendAnswer<PlatformSignInResult> BackendStore::IssuePlatformCode(const std::string& platformId,
                                                                    const std::string& secret) {
    // One answer serves both an unknown id and a wrong secret, so it does not say which of them it
    // was.
    const auto refused = [] {
        return BackendAnswer<PlatformSignInResult>::Failure(BackendErrors::InvalidCredentials,
                                                            "unknown platform account or wrong secret");
    };
    HashedSecret stored;
    PlatformSignInResult result;
    {
        // This block copies out what is needed, then returns the statement and releases the mutex
        // at its end, before the hashing starts.
        std::lock_guard<std::mutex> lock(mutex_);
        if (!db_) return StoreFailure<PlatformSignInResult>();
        Statement account(*statements_,
                          "SELECT salt, secret_hash, display_name, hash_rounds FROM platform_accounts "
                          "WHERE platform_id = ?");
        account.Bind(platformId);
        if (!account.Step()) return refused();
        // Tested before the cast to int. A damaged count is answered as a store failure, since the
        // caller's secret may well be right.
        if (!RoundsUsable(account.Int(3))) return StoreFailure<PlatformSignInResult>();
        stored = HashedSecret{account.Text(0), account.Text(1), static_cast<int>(account.Int(3))};
        result.displayName = account.Text(2);
    }
    // The slow part, with the store free for others.
    if (!SecretMatches(stored.salt, stored.hash, stored.rounds, secret)) return refused();
    std::optional<HashedSecret> upgraded;
    // The plain secret is at hand only now, after a match, so this is the moment to raise an old
    // row to the current count. A row at 20000 rounds in a store set to 50000 is hashed again; a
    // row at a higher count is left alone.
    if (stored.rounds < hashRounds_) upgraded = Hash(secret);

    std::lock_guard<std::mutex> lock(mutex_);
    // The condition on secret_hash lets the update touch the row only while it still holds the
    // hash that was checked, so of two sign-ins at the same time the second changes nothing. The
    // outcome is not tested, because the old hash keeps working.
    if (upgraded)
        Statement(*statements_,
                  "UPDATE platform_accounts SET salt = ?, secret_hash = ?, hash_rounds = ? "
                  "WHERE platform_id = ? AND secret_hash = ?")
            .Bind(upgraded->salt)
            .Bind(upgraded->hash)
            .Bind(std::int64_t{upgraded->rounds})
            .Bind(platformId)
            .Bind(stored.hash)
            .Run();
    // The caller gets the code itself and the table only its SHA-256; LoginWithPlatform hashes the
    // code it receives and looks that up.
    result.serverCode = Secrets::RandomHex(24);
    const std::int64_t now = Now();
    // Expired codes are swept whenever a new one is issued. A code made at second t is good
    // through t + kCodeSeconds - 1, the same limit that LoginWithPlatform applies.
    Statement(*statements_, "DELETE FROM platform_codes WHERE expires_at <= ?").Bind(now).Run();
    if (!Statement(*statements_,
                   "INSERT INTO platform_codes (code_hash, platform_id, expires_at) VALUES (?, ?, ?)")
             .Bind(Secrets::Sha256Hex(result.serverCode))
             .Bind(platformId)
             .Bind(now + kCodeSeconds)
             .Run())
        return StoreFailure<PlatformSignInResult>();
    return BackendAnswer<PlatformSignInResult>::Success(std::move(result));
}

// Call with the mutex held and a transaction open, so that the new row disappears again if a later
// step of the login fails. Data version and last install id start at the schema's defaults, 0 and
// empty.
BackendAnswer<BackendStore::Player> BackendStore::MakePlayer() {
    Player player{Secrets::RandomHex(8), Secrets::RandomHex(8)};
    if (!Statement(*statements_, "INSERT INTO players (player_id, entity_id, created_at) VALUES (?, ?, ?)")
             .Bind(player.playerId)
             .Bind(player.entityId)
             .Bind(Now())
             .Run())
        return StoreFailure<Player>();
    return BackendAnswer<Player>::Success(std::move(player));
}

BackendAnswer<BackendSession> BackendStore::LoginWithPlatform(const std::string& titleId,
                                                              const std::string& code, bool createAccount) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!db_) return StoreFailure<BackendSession>();
    if (titleId != titleId_)
        return BackendAnswer<BackendSession>::Failure(BackendErrors::InvalidTitleId, "unknown title");
    // Using up the code, making the player, linking it and opening the session are one
    // transaction. A store failure on the way undoes all of it, the deletion of the code included.
    Transaction transaction(*statements_);
    if (!transaction.Begun()) return StoreFailure<BackendSession>();
    const std::string codeHash = Secrets::Sha256Hex(code);
    Statement found(*statements_, "SELECT platform_id, expires_at FROM platform_codes WHERE code_hash = ?");
    found.Bind(codeHash);
    if (!found.Step()) {
        return BackendAnswer<BackendSession>::Failure(BackendErrors::InvalidCode,
                                                      "the sign-in code is unknown or used");
    }
    // Both values are read out before the row they come from is deleted.
    const std::string platformId = found.Text(0);
    const bool expired = found.Int(1) <= Now();
    // A code is good for one attempt, whatever its outcome.
    if (!Statement(*statements_, "DELETE FROM platform_codes WHERE code_hash = ?").Bind(codeHash).Run())
        return StoreFailure<BackendSession>();
    if (expired) {
        // The commit makes the deletion of the code last; returning without it would roll back and
        // leave the code in the table. The refusal for an unknown account below commits for the
        // same reason.
        transaction.Commit();
        return BackendAnswer<BackendSession>::Failure(BackendErrors::InvalidCode,
                                                      "the sign-in code has expired");
    }
    Statement account(*statements_, "SELECT player_id FROM platform_accounts WHERE platform_id = ?");
    account.Bind(platformId);
    if (!account.Step()) return StoreFailure<BackendSession>();
    std::optional<Player> player;
    bool created = false;
    // The account has no player id until its first login. That case, and an id without a row in
    // players, leave `player` empty and lead to the creation below.
    if (!account.IsNull(0)) {
        Statement known(*statements_, "SELECT player_id, entity_id FROM players WHERE player_id = ?");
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
        // Links the new player to the platform account, so the next login finds it instead of
        // making another.
        if (!Statement(*statements_, "UPDATE platform_accounts SET player_id = ? WHERE platform_id = ?")
                 .Bind(player->playerId)
                 .Bind(platformId)
                 .Run())
            return StoreFailure<BackendSession>();
    }
    BackendAnswer<BackendSession> session = OpenSession(*player, created);
    // The ticket is handed out only after the commit, so a client does not hold one that was never
    // stored.
    if (!session.ok || !transaction.Commit()) return StoreFailure<BackendSession>();
    return session;
}

BackendAnswer<BackendSession> BackendStore::LoginWithCustomId(const std::string& titleId,
                                                              const std::string& customId,
                                                              const std::string& secret, bool createAccount) {
    if (titleId != titleId_)
        return BackendAnswer<BackendSession>::Failure(BackendErrors::InvalidTitleId, "unknown title");
    // Sizes are counted in bytes: a secret of 15 is refused, one of 16 accepted.
    if (customId.empty() || customId.size() > kMaxKeyLength || secret.size() < 16)
        return BackendAnswer<BackendSession>::Failure(BackendErrors::InvalidRequest,
                                                      "a custom id and a secret of 16 or more characters");
    // No lock is held here. The functions called from here on lock the mutex themselves, and a
    // std::mutex locked twice by one thread would deadlock.
    BackendAnswer<std::optional<CustomIdRow>> found = FindCustomId(customId);
    if (!found.ok) return BackendAnswer<BackendSession>::Failure(found.error);
    if (found.value) return LoginKnownCustomId(*found.value, secret);
    if (!createAccount)
        return BackendAnswer<BackendSession>::Failure(BackendErrors::AccountNotFound,
                                                      "no account for this id");
    return CreateCustomId(customId, secret);
}

// A successful answer with an empty value means an unknown id, which the caller must keep apart
// from a failure. Because of the join, an id whose player row is not there also counts as unknown.
BackendAnswer<std::optional<BackendStore::CustomIdRow>> BackendStore::FindCustomId(
    const std::string& customId) {
    using Answer = BackendAnswer<std::optional<CustomIdRow>>;
    std::lock_guard<std::mutex> lock(mutex_);
    if (!db_) return StoreFailure<std::optional<CustomIdRow>>();
    Statement found(*statements_,
                    "SELECT c.salt, c.secret_hash, c.hash_rounds, p.player_id, p.entity_id FROM custom_ids c "
                    "JOIN players p ON p.player_id = c.player_id WHERE c.title_id = ? AND c.custom_id = ?");
    found.Bind(titleId_).Bind(customId);
    // Having no row can also mean that the statement failed. Taking that for an unknown id would
    // send a known player on to account creation.
    if (!found.Step())
        return found.Failed() ? StoreFailure<std::optional<CustomIdRow>>() : Answer::Success({});
    if (!RoundsUsable(found.Int(2))) return StoreFailure<std::optional<CustomIdRow>>();
    CustomIdRow row{{found.Text(0), found.Text(1), static_cast<int>(found.Int(2))},
                    {found.Text(3), found.Text(4)}};
    return Answer::Success(std::move(row));
}

// Works on a copy of the row read under an earlier lock. It does not test db_ itself, since a row
// can only have come from an open store.
BackendAnswer<BackendSession> BackendStore::LoginKnownCustomId(const CustomIdRow& row,
                                                               const std::string& secret) {
    // Hashing happens with the store free for others.
    if (!SecretMatches(row.secret.salt, row.secret.hash, row.secret.rounds, secret))
        return BackendAnswer<BackendSession>::Failure(BackendErrors::InvalidCredentials,
                                                      "wrong secret for this custom id");
    std::optional<HashedSecret> upgraded;
    if (row.secret.rounds < hashRounds_) upgraded = Hash(secret);
    std::lock_guard<std::mutex> lock(mutex_);
    Transaction transaction(*statements_);
    if (!transaction.Begun()) return StoreFailure<BackendSession>();
    // Matching no row is not a failure: a login at the same time may already have replaced the
    // hash that was checked. The new hash is committed together with the session, or not at all.
    if (upgraded && !Statement(*statements_,
                               "UPDATE custom_ids SET salt = ?, secret_hash = ?, hash_rounds = ? "
                               "WHERE title_id = ? AND player_id = ? AND secret_hash = ?")
                         .Bind(upgraded->salt)
                         .Bind(upgraded->hash)
                         .Bind(std::int64_t{upgraded->rounds})
                         .Bind(titleId_)
                         .Bind(row.player.playerId)
                         .Bind(row.secret.hash)
                         .Run())
        return StoreFailure<BackendSession>();
    BackendAnswer<BackendSession> session = OpenSession(row.player, false);
    if (!session.ok || !transaction.Commit()) return StoreFailure<BackendSession>();
    return session;
}

// Call after FindCustomId has answered that the id is unknown, which also shows that the store is
// open. The hash is made before the lock, even though the id may turn out to be taken.
BackendAnswer<BackendSession> BackendStore::CreateCustomId(const std::string& customId,
                                                           const std::string& secret) {
    const HashedSecret hashed = Hash(secret);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Transaction transaction(*statements_);
        if (!transaction.Begun()) return StoreFailure<BackendSession>();
        bool taken = false;
        {
            // Looks again, because the id may have been added since FindCustomId released the
            // mutex. From here to the commit the transaction's write lock keeps other connections
            // from adding it.
            Statement existing(*statements_, "SELECT 1 FROM custom_ids WHERE title_id = ? AND custom_id = ?");
            existing.Bind(titleId_).Bind(customId);
            taken = existing.Step();
        }
        if (!taken) {
            BackendAnswer<Player> made = MakePlayer();
            if (!made.ok) return BackendAnswer<BackendSession>::Failure(made.error);
            if (!Statement(*statements_,
                           "INSERT INTO custom_ids (title_id, custom_id, salt, secret_hash, player_id, "
                           "hash_rounds) VALUES (?, ?, ?, ?, ?, ?)")
                     .Bind(titleId_)
                     .Bind(customId)
                     .Bind(hashed.salt)
                     .Bind(hashed.hash)
                     .Bind(made.value.playerId)
                     .Bind(std::int64_t{hashed.rounds})
                     .Run())
                return StoreFailure<BackendSession>();
            BackendAnswer<BackendSession> session = OpenSession(made.value, true);
            // Player, custom id and session become visible together; a failure in any of them
            // leaves no half-made account.
            if (!session.ok || !transaction.Commit()) return StoreFailure<BackendSession>();
            return session;
        }
    }
    // Another first login of this id won the race: this one logs in to that account instead.
    BackendAnswer<std::optional<CustomIdRow>> found = FindCustomId(customId);
    if (!found.ok || !found.value) return StoreFailure<BackendSession>();
    return LoginKnownCustomId(*found.value, secret);
}

// Runs under the caller's mutex and transaction. The player's data is read first, so a failure
// there leaves no session row behind.
BackendAnswer<BackendSession> BackendStore::OpenSession(const Player& player, bool newlyCreated) {
    BackendAnswer<BackendLoginResult> combined = Combined(player, newlyCreated);
    if (!combined.ok) return BackendAnswer<BackendSession>::Failure(combined.error);
    BackendSession session;
    session.ticket = Secrets::RandomHex(32);
    session.result = std::move(combined.value);
    const std::int64_t now = Now();
    // Sweeps the expired sessions of all players. The outcome is not tested, because
    // PlayerOfTicket refuses an expired ticket whether or not its row is still there.
    Statement(*statements_, "DELETE FROM sessions WHERE expires_at <= ?").Bind(now).Run();
    if (!Statement(*statements_, "INSERT INTO sessions (ticket_hash, player_id, expires_at) VALUES (?, ?, ?)")
             .Bind(Secrets::Sha256Hex(session.ticket))
             .Bind(player.playerId)
             .Bind(now + kTicketSeconds)
             .Run())
        return StoreFailure<BackendSession>();
    return BackendAnswer<BackendSession>::Success(std::move(session));
}

// Call with the mutex held. The player must exist: callers pass one they have found or made, so
// having no row here is answered as a store failure.
BackendAnswer<BackendLoginResult> BackendStore::Combined(const Player& player, bool newlyCreated) {
    BackendLoginResult result;
    result.playerId = player.playerId;
    result.entityId = player.entityId;
    result.newlyCreated = newlyCreated;
    Statement meta(*statements_, "SELECT data_version, last_install_id FROM players WHERE player_id = ?");
    meta.Bind(player.playerId);
    if (!meta.Step()) return StoreFailure<BackendLoginResult>();
    result.dataVersion = meta.Int(0);
    result.lastWriterInstallId = meta.Text(1);
    Statement data(*statements_, "SELECT key, value, permission FROM user_data WHERE player_id = ?");
    data.Bind(player.playerId);
    // Only a stored 1 reads as Public. Any other number becomes Private, so an unexpected value
    // does not open a key to other players.
    while (data.Step())
        result.userData[data.Text(0)] = UserDataRecord{
            data.Text(1), data.Int(2) == 1 ? UserDataPermission::Public : UserDataPermission::Private};
    Statement title(*statements_, "SELECT key, value FROM title_data");
    while (title.Step())
        result.titleData[title.Text(0)] = title.Text(1);
    // Step ends both loops in the same way at the last row and on an error, so the check comes
    // afterwards; without it a half-read set would pass as complete.
    if (data.Failed() || title.Failed()) return StoreFailure<BackendLoginResult>();
    return BackendAnswer<BackendLoginResult>::Success(std::move(result));
}

// An empty ownerId means the reader's own data. Everything is read through Combined and then cut
// down: with "name" public and "coins" private, the owner gets both keys and another player just
// "name". Title data is left out for either reader.
BackendAnswer<BackendLoginResult> BackendStore::ReadUserData(const std::string& readerId,
                                                             const std::string& ownerId) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!db_) return StoreFailure<BackendLoginResult>();
    const std::string owner = ownerId.empty() ? readerId : ownerId;
    Player player;
    {
        Statement known(*statements_, "SELECT player_id, entity_id FROM players WHERE player_id = ?");
        known.Bind(owner);
        // The owner is empty only when both ids are, and that is refused without a lookup.
        if (owner.empty() || !known.Step())
            return BackendAnswer<BackendLoginResult>::Failure(BackendErrors::AccountNotFound,
                                                              "no such player");
        player = Player{known.Text(0), known.Text(1)};
    }
    BackendAnswer<BackendLoginResult> read = Combined(player, false);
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

// Finds the session by the hash of the ticket, as OpenSession stored it, and does not prolong it.
// An expired row that has not been swept yet is passed over by the time condition.
BackendAnswer<std::string> BackendStore::PlayerOfTicket(const std::string& ticket) {
    const auto refused = [] {
        return BackendAnswer<std::string>::Failure(BackendErrors::NotAuthenticated,
                                                   "no session: log in again");
    };
    if (ticket.empty()) return refused();
    const std::string ticketHash = Secrets::Sha256Hex(ticket);
    std::lock_guard<std::mutex> lock(mutex_);
    if (!db_) return StoreFailure<std::string>();
    Statement found(*statements_, "SELECT player_id FROM sessions WHERE ticket_hash = ? AND expires_at > ?");
    found.Bind(ticketHash).Bind(Now());
    if (!found.Step()) return refused();
    return BackendAnswer<std::string>::Success(found.Text(0));
}

// Returns the first problem found, or an empty string when the update may go on. It reads no
// table, so it runs before the lock. Lengths are in bytes.
std::string BackendStore::ProblemWith(const UserDataUpdate& update) {
    // Writes and removals share one limit: three keys to write and two to remove count as five.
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
    if (update.expectedVersion < -1)
        return "expectedVersion is a version seen (0 or more), or -1 to write whatever is stored";
    return "";
}

BackendAnswer<std::int64_t> BackendStore::UpdateUserData(const std::string& playerId,
                                                         const UserDataUpdate& update) {
    std::string problem = ProblemWith(update);
    if (!problem.empty()) return BackendAnswer<std::int64_t>::Failure(BackendErrors::InvalidRequest, problem);
    std::lock_guard<std::mutex> lock(mutex_);
    if (!db_) return StoreFailure<std::int64_t>();
    const std::int64_t now = Now();
    Transaction transaction(*statements_);
    if (!transaction.Begun()) return StoreFailure<std::int64_t>();
    // A request id seen before is answered from its stored row and nothing is applied again. If
    // "r1" raised version 4 to 5, its retry gets 5 even when the data has since reached 7. This
    // must come before the version check, where a retry that still expects 4 would be refused as a
    // conflict.
    if (!update.requestId.empty()) {
        Statement seen(*statements_,
                       "SELECT version, error FROM update_requests WHERE player_id = ? AND request_id = ?");
        seen.Bind(playerId).Bind(update.requestId);
        if (seen.Step()) {
            // An empty error marks a request that was accepted. Of a refused one only the code
            // name was stored, so the first message and its details do not come back.
            if (seen.Text(1).empty()) return BackendAnswer<std::int64_t>::Success(seen.Int(0));
            return BackendAnswer<std::int64_t>::Failure(seen.Text(1), "refused when first sent");
        }
    }
    BackendAnswer<std::int64_t> answer = ApplyUpdate(playerId, update);
    // Leaves without a commit, so partial writes are rolled back and the request id is not
    // remembered; a retry with the same id is then tried afresh.
    if (!answer.ok && answer.error.error == BackendErrors::ServiceError) return answer;
    // A version conflict is remembered too, with version 0, so its retry is refused in the same
    // way. ApplyUpdate finds a conflict before it writes, so the commit then stores no change to
    // the player's data.
    if (!update.requestId.empty() &&
        !Statement(*statements_,
                   "INSERT INTO update_requests (player_id, request_id, version, error, created_at) "
                   "VALUES (?, ?, ?, ?, ?)")
             .Bind(playerId)
             .Bind(update.requestId)
             .Bind(answer.value)
             .Bind(answer.ok ? std::string() : answer.error.error)
             .Bind(now)
             .Run())
        return StoreFailure<std::int64_t>();
    ForgetOldRequests(now);
    if (!transaction.Commit()) return StoreFailure<std::int64_t>();
    return answer;
}

// After a run at second 1000, a call at 1059 returns at once and one at 1060 deletes again. A
// clock set back, say to 900, does not block it: the second condition lets the run go on and moves
// the mark back too. The mark is guarded by the caller's mutex.
void BackendStore::ForgetOldRequests(std::int64_t now) {
    // At most once a minute, inside a write that commits anyway.
    if (now - requestsPrunedAt_ < 60 && now >= requestsPrunedAt_) return;
    requestsPrunedAt_ = now;
    // Once its row is gone, a request id counts as new, so kRequestIdSeconds is how long a retry
    // is recognised.
    Statement(*statements_, "DELETE FROM update_requests WHERE created_at < ?")
        .Bind(now - kRequestIdSeconds)
        .Run();
}

// Runs inside UpdateUserData's transaction. A failure halfway leaves the earlier writes in place,
// and the caller has to roll them back by not committing.
BackendAnswer<std::int64_t> BackendStore::ApplyUpdate(const std::string& playerId,
                                                      const UserDataUpdate& update) {
    std::int64_t version = 0;
    {
        Statement meta(*statements_, "SELECT data_version FROM players WHERE player_id = ?");
        meta.Bind(playerId);
        if (!meta.Step()) return StoreFailure<std::int64_t>();
        version = meta.Int(0);
    }
    // With version 7 stored, an expected 7 or -1 goes on, while 5 is a conflict whose details name
    // version 7. The stored version cannot move between this check and the writes, because the
    // transaction already holds the write lock.
    if (update.expectedVersion != -1 && update.expectedVersion != version) {
        BackendAnswer<std::int64_t> conflict = BackendAnswer<std::int64_t>::Failure(
            BackendErrors::DataVersionConflict,
            "the data changed since version " + std::to_string(update.expectedVersion));
        conflict.error.details["expectedVersion"] = {"the server holds version " + std::to_string(version)};
        return conflict;
    }
    // One permission covers every key written by the update. A key that already exists takes it
    // over as well, so writing a public key with the default permission makes it private.
    const std::int64_t permission = update.permission == UserDataPermission::Public ? 1 : 0;
    for (const auto& [key, value] : update.data)
        if (!Statement(*statements_,
                       "INSERT INTO user_data (player_id, key, value, permission) VALUES (?, ?, ?, ?) "
                       "ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value, "
                       "permission = excluded.permission")
                 .Bind(playerId)
                 .Bind(key)
                 .Bind(value)
                 .Bind(permission)
                 .Run())
            return StoreFailure<std::int64_t>();
    // Removals follow the writes, so a key named in both ends up removed. Removing a key that is
    // not there is no error.
    for (const std::string& key : update.keysToRemove)
        if (!Statement(*statements_, "DELETE FROM user_data WHERE player_id = ? AND key = ?")
                 .Bind(playerId)
                 .Bind(key)
                 .Run())
            return StoreFailure<std::int64_t>();
    // The version rises by exactly one per accepted update, however many keys it has, even none.
    // The install id is stored as given, so an empty one clears the last writer.
    if (!Statement(*statements_,
                   "UPDATE players SET data_version = ?, last_install_id = ? WHERE player_id = ?")
             .Bind(version + 1)
             .Bind(update.installId)
             .Bind(playerId)
             .Run())
        return StoreFailure<std::int64_t>();
    return BackendAnswer<std::int64_t>::Success(version + 1);
}

}  // namespace engine
