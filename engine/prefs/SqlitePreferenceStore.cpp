/*
 * Keeps the preferences in one SQLite table, one row per key with its slot number and value. The
 * constructor opens and checks the file; a damaged one is moved aside and replaced by an empty
 * one, and if the file cannot be used for writing, a database in memory takes over, filled from
 * the file when that can still be read. Reads and writes then run on statements that OpenAt
 * prepares once and Close finalizes; a null statement means there is no database. Batches are
 * counted, the first write inside one opens the transaction, and the outermost EndBatch commits
 * it.
 */
#include "engine/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <ctime>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"

namespace engine {

namespace {

// Stored in the type column; never renumber, saved files hold these.
constexpr int kIntType = 0;
// The has_ query spells out the range 0 to 2, and Get and Entries switch on these numbers, so a
// new slot has to be added in all three places.
constexpr int kFloatType = 1;
constexpr int kStringType = 2;

// Waits this long for another connection's write lock before a call fails.
constexpr int kBusyTimeoutMs = 2000;

// Resets a cached statement when the call that used it ends, however it ends.
class StatementUse final {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        // A statement that has been stepped cannot be bound again until it is reset, and a read
        // left on a row keeps its read transaction open. Clearing the bindings then drops the
        // pointers BindText left behind.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // Bound for one step only: the statement is reset before the text can go away.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before the byte count because fetching may convert the value, and the
    // count must be that of the converted form. Using the count keeps zero bytes inside a text.
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (text == nullptr) return std::string();
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

// Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
// 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// The journal names count too: a leftover "-wal" beside a free name would otherwise be paired with
// the file moved there.
bool AnyExists(const std::filesystem::path& base) {
    std::error_code error;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path path = base;
        path += suffix;
        if (std::filesystem::exists(path, error) || error) return true;
    }
    return false;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    std::string problem;
    OpenResult result = OpenAt(file_.string(), problem);
    if (result == OpenResult::Damaged) {
        // The connection has to let go of the file before it is renamed.
        Close();
        if (!MoveDamagedAside()) {
            // Opening it again would overwrite the player's only copy.
            OpenInMemory();
            return;
        }
        Log::Error("prefs: " + file_.string() + " is damaged (" + problem + "); kept it as " +
                   damagedCopy_.string() + " and started with no preferences");
        problem.clear();
        // The name is free now, so this creates an empty file. If that fails as well, the branch
        // below falls back to memory.
        result = OpenAt(file_.string(), problem);
    }
    if (result != OpenResult::Ok) {
        Close();
        // This has to come before CopyReadOnly, which writes the rows it reads through the upsert_
        // of the database in memory.
        OpenInMemory();
        std::string readProblem;
        if (CopyReadOnly(readProblem)) {
            readOnlyCopy_ = true;
            Log::Error("prefs: cannot write " + file_.string() + " (" + problem +
                       "); read its preferences, changes are kept in memory for this run only");
            return;
        }
        Log::Error("prefs: cannot open " + file_.string() + " (" + problem +
                   "); preferences are kept in memory for this run only");
        return;
    }
    onDisk_ = true;
}

// Reads the file without writing a byte to it or beside it: as it stands with
// its journal where SQLite can, else (no journal index can be made in a
// read-only folder) as the main file alone.
bool SqlitePreferenceStore::CopyReadOnly(std::string& problem) {
    std::error_code error;
    if (db_ == nullptr || !std::filesystem::exists(file_, error)) return false;
    std::string uri = "file:";
    // In a URI '?' starts the parameters, '#' the fragment and '%' an escape, so these are
    // escaped: '#' is 0x23 and becomes "%23".
    for (char c : file_.string()) {
        if (c == '?' || c == '#' || c == '%') {
            static const char* kHex = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    // With immutable=1 SQLite ignores the journal, so changes that are still only in the "-wal"
    // file are absent from the second attempt's copy.
    for (const std::string& location : {uri, uri + "?immutable=1"}) {
        sqlite3* source = nullptr;
        sqlite3_stmt* rows = nullptr;
        int code =
            sqlite3_open_v2(location.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (code == SQLITE_OK)
            code = sqlite3_prepare_v2(source, "SELECT key, type, value FROM prefs", -1, &rows, nullptr);
        bool copied = code == SQLITE_OK;
        while (copied && (code = sqlite3_step(rows)) == SQLITE_ROW) {
            // Scoped to one row, so that upsert_ is reset before the next row is bound. The values
            // are bound as they were read, so even a row with an unknown slot number is carried
            // over.
            StatementUse use(upsert_);
            sqlite3_bind_value(upsert_, 1, sqlite3_column_value(rows, 0));
            sqlite3_bind_value(upsert_, 2, sqlite3_column_value(rows, 1));
            sqlite3_bind_value(upsert_, 3, sqlite3_column_value(rows, 2));
            copied = sqlite3_step(upsert_) == SQLITE_DONE;
        }
        // The copy counts only if the read ran to its end; an error halfway or a failed insert
        // makes it void.
        copied = copied && code == SQLITE_DONE;
        if (!copied) problem = source != nullptr ? sqlite3_errmsg(source) : sqlite3_errstr(code);
        sqlite3_finalize(rows);
        // A failed open usually still hands back a handle that has to be closed. Both calls accept
        // null.
        sqlite3_close_v2(source);
        if (copied) return true;
        // Removes the rows of an attempt that broke off, so that the result never mixes two
        // readings.
        if (!Execute("DELETE FROM prefs", problem)) return false;
    }
    return false;
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (batchDepth_ > 0) {
        Log::Warning("prefs: store closed inside a batch; committing it");
        // Makes the one EndBatch below the outermost, whatever the depth was. Closing with the
        // transaction still open would roll its writes back.
        batchDepth_ = 1;
        EndBatch();
    }
    Close();
}

std::filesystem::path SqlitePreferenceStore::DefaultFile() {
    return DataFolder::Path() / "prefs.sqlite3";
}

// Damaged tells the constructor to move the file aside, Failed to leave it where it is. After
// either, the connection and some statements may still be open, so the caller has to call Close.
SqlitePreferenceStore::OpenResult SqlitePreferenceStore::OpenAt(const std::string& location,
                                                                std::string& problem) {
    int code = sqlite3_open_v2(location.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        problem = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        return OpenResult::Failed;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Reads the connection's latest error, so it has to run before another SQLite call replaces
    // that error.
    auto fail = [&]() {
        problem = sqlite3_errmsg(db_);
        return IsDamage(sqlite3_errcode(db_)) ? OpenResult::Damaged : OpenResult::Failed;
    };

    // WAL with full sync: a commit has reached the disk when it returns.
    bool inMemory = location == ":memory:";
    // A database in memory cannot use WAL and would set off the warning below on every fallback.
    if (!inMemory) {
        sqlite3_stmt* mode = nullptr;
        if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &mode, nullptr) != SQLITE_OK)
            return fail();
        code = sqlite3_step(mode);
        std::string journal = code == SQLITE_ROW ? ColumnText(mode, 0) : "";
        sqlite3_finalize(mode);
        if (code != SQLITE_ROW) return fail();
        // Another journal mode is accepted, since the store works with it too.
        if (journal != "wal") Log::Warning("prefs: " + location + " runs in journal mode " + journal);
    }
    if (!Execute("PRAGMA synchronous=FULL", problem)) return fail();

    sqlite3_stmt* check = nullptr;
    // A healthy file answers with the single row "ok", otherwise the rows describe problems, so
    // the first row is enough. quick_check leaves out the comparison of indexes with their tables,
    // which keeps opening fast.
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) return fail();
    code = sqlite3_step(check);
    std::string verdict = code == SQLITE_ROW ? ColumnText(check, 0) : "";
    sqlite3_finalize(check);
    if (code != SQLITE_ROW) return fail();
    if (verdict != "ok") {
        problem = "integrity check: " + verdict;
        return OpenResult::Damaged;
    }

    // The value column has no declared type, so SQLite keeps an integer, a real or a text as it
    // was bound.
    if (!Execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                 "value) WITHOUT ROWID",
                 problem)) {
        return fail();
    }
    // Pairs each statement member with its SQL. Whatever is added here must also be added to the
    // list in Close.
    struct Wanted {
        sqlite3_stmt** statement;
        const char* sql;
    } wanted[] = {
        {&select_, "SELECT type, value FROM prefs WHERE key = ?1"},
        {&has_, "SELECT 1 FROM prefs WHERE key = ?1 AND type BETWEEN 0 AND 2"},
        {&upsert_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
        {&entries_, "SELECT key, type, value FROM prefs ORDER BY key"},
    };
    // Preparing doubles as a check of the columns: IF NOT EXISTS leaves an existing prefs table
    // alone, and a missing column shows up here as SQLITE_ERROR. That is why this code counts as
    // damage here but not in fail().
    for (const Wanted& w : wanted) {
        if (sqlite3_prepare_v3(db_, w.sql, -1, SQLITE_PREPARE_PERSISTENT, w.statement, nullptr) !=
            SQLITE_OK) {
            // A table of the same name with other columns is not our file.
            int failure = sqlite3_errcode(db_) & 0xff;
            problem = sqlite3_errmsg(db_);
            return failure == SQLITE_ERROR || IsDamage(failure) ? OpenResult::Damaged : OpenResult::Failed;
        }
    }
    return OpenResult::Ok;
}

void SqlitePreferenceStore::OpenInMemory() {
    Close();
    onDisk_ = false;
    std::string problem;
    if (OpenAt(":memory:", problem) != OpenResult::Ok) {
        // Only when SQLite itself is out of memory; every call below then logs and gives defaults.
        Log::Error("prefs: cannot open an in-memory store (" + problem + ")");
        // Leaves the connection and all statements null, the state the other methods test for.
        Close();
    }
}

bool SqlitePreferenceStore::MoveDamagedAside() {
    std::filesystem::path aside = file_;
    aside += ".damaged-" + UtcStamp();
    // A second damaged file within the same second gets "-1" after the stamp, the next "-2".
    for (int n = 1; AnyExists(aside); ++n) {
        aside = file_;
        aside += ".damaged-" + UtcStamp() + "-" + std::to_string(n);
    }
    std::error_code error;
    // The main file goes first: if it cannot be moved, nothing has been touched and it still has
    // its journal beside it.
    std::filesystem::rename(file_, aside, error);
    if (error) {
        Log::Error("prefs: " + file_.string() + " is damaged and cannot be moved aside (" + error.message() +
                   "); left it untouched, preferences are kept in memory for this run only");
        return false;
    }
    // Its journal belongs with it: replayed into a fresh file it would bring the damage back.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path from = file_;
        from += suffix;
        std::filesystem::path to = aside;
        to += suffix;
        // A missing journal file is no error. One that exists but cannot be moved is given up, and
        // its removal is tried instead.
        if (std::filesystem::exists(from, error)) std::filesystem::rename(from, to, error);
        if (error) {
            Log::Error("prefs: cannot move " + from.string() + " aside (" + error.message() + ")");
            std::filesystem::remove(from, error);
        }
    }
    damagedCopy_ = aside;
    return true;
}

// Statements go before the connection, which would otherwise linger until the last of them was
// finalized. Nulling the pointers makes a second call harmless, as happens when the constructor
// closes and OpenInMemory closes again.
void SqlitePreferenceStore::Close() {
    for (sqlite3_stmt** statement : {&select_, &has_, &upsert_, &delete_, &deleteAll_, &entries_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool SqlitePreferenceStore::Execute(const char* sql, std::string& problem) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    problem = message != nullptr ? message : sqlite3_errmsg(db_);
    // sqlite3_exec allocates the message and leaves it to the caller to free.
    sqlite3_free(message);
    return false;
}

// Takes the reason from the connection's latest error, so callers use it right after the failed
// step, before StatementUse resets the statement.
void SqlitePreferenceStore::LogFailure(std::string_view what, std::string_view key) const {
    std::string reason = db_ != nullptr ? sqlite3_errmsg(db_) : "no database";
    Log::Error("prefs: cannot " + std::string(what) + " \"" + std::string(key) + "\" in " + file_.string() +
               " (" + reason + ")");
}

// Finds the row without reading its value. The query's limit on type makes the answer agree with
// Get, which treats an unknown slot as absent.
bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    if (has_ == nullptr) return false;
    StatementUse use(has_);
    BindText(has_, 1, key);
    int code = sqlite3_step(has_);
    if (code != SQLITE_ROW && code != SQLITE_DONE) LogFailure("read", key);
    return code == SQLITE_ROW;
}

// The result is built before StatementUse resets the statement, so the text is copied while
// SQLite's buffer is still valid.
std::optional<PrefValue> SqlitePreferenceStore::Get(std::string_view key) const {
    if (select_ == nullptr) return std::nullopt;
    StatementUse use(select_);
    BindText(select_, 1, key);
    int code = sqlite3_step(select_);
    if (code != SQLITE_ROW) {
        if (code != SQLITE_DONE) LogFailure("read", key);
        return std::nullopt;
    }
    switch (sqlite3_column_int(select_, 0)) {
        case kIntType:
            return PrefValue(static_cast<std::int32_t>(sqlite3_column_int64(select_, 1)));
        case kFloatType:
            return PrefValue(static_cast<float>(sqlite3_column_double(select_, 1)));
        case kStringType:
            return PrefValue(ColumnText(select_, 1));
        default:
            return std::nullopt;  // a slot this build does not know: treated as absent
    }
}

void SqlitePreferenceStore::Set(std::string_view key, const PrefValue& value) {
    if (upsert_ == nullptr) return LogFailure("write", key);
    // Has to come before the step, or the first write of a batch would commit outside its
    // transaction.
    BeforeWrite();
    StatementUse use(upsert_);
    BindText(upsert_, 1, key);
    if (const std::int32_t* number = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(upsert_, 2, kIntType);
        sqlite3_bind_int(upsert_, 3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_int(upsert_, 2, kFloatType);
        // Widening a float to a double is exact, so the cast in Get returns the same number.
        sqlite3_bind_double(upsert_, 3, *real);
    } else {
        sqlite3_bind_int(upsert_, 2, kStringType);
        BindText(upsert_, 3, std::get<std::string>(value));
    }
    if (sqlite3_step(upsert_) != SQLITE_DONE) {
        LogFailure("write", key);
        // Set only when the values were meant for the disk; in a memory store the flag stays
        // false.
        writeFailed_ = onDisk_;
    }
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    if (delete_ == nullptr) return LogFailure("delete", key);
    BeforeWrite();
    StatementUse use(delete_);
    BindText(delete_, 1, key);
    // Deleting an absent key also ends in SQLITE_DONE, so it is not logged as a failure.
    if (sqlite3_step(delete_) != SQLITE_DONE) LogFailure("delete", key);
}

void SqlitePreferenceStore::DeleteAll() {
    if (deleteAll_ == nullptr) return LogFailure("delete", "*");
    BeforeWrite();
    StatementUse use(deleteAll_);
    if (sqlite3_step(deleteAll_) != SQLITE_DONE) LogFailure("delete", "*");
}

void SqlitePreferenceStore::BeginBatch() {
    // The transaction opens at the batch's first write: a batch that writes
    // nothing (a frame with no change) costs no lock and no sync.
    ++batchDepth_;
}

void SqlitePreferenceStore::BeforeWrite() {
    // Outside a batch the write commits by itself; inside one, only the first write needs to open
    // the transaction.
    if (batchDepth_ == 0 || inTransaction_ || db_ == nullptr) return;
    std::string problem;
    // IMMEDIATE takes the write lock now, so waiting for another connection happens here and not
    // halfway through the batch. If it fails, the flag stays false and the batch's next write
    // tries again.
    inTransaction_ = Execute("BEGIN IMMEDIATE", problem);
    // Without a transaction each write still commits on its own: slower, equally durable.
    if (!inTransaction_)
        Log::Error("prefs: cannot start a batch in " + file_.string() + " (" + problem + ")");
}

void SqlitePreferenceStore::EndBatch() {
    if (batchDepth_ == 0) {
        Log::Error("prefs: EndBatch without BeginBatch");
        return;
    }
    // With two nested batches the inner end takes the depth from 2 to 1 and returns; the outer one
    // reaches 0 and commits, provided something was written.
    if (--batchDepth_ > 0 || !inTransaction_) return;
    inTransaction_ = false;
    std::string problem;
    if (Execute("COMMIT", problem)) return;
    Log::Error("prefs: cannot commit a batch to " + file_.string() + " (" + problem +
               "); its writes are lost");
    writeFailed_ = onDisk_;
    // Some failures leave the transaction open, and later writes would then land inside it without
    // being committed. Others have already rolled it back, which autocommit shows, and a ROLLBACK
    // would only fail.
    if (sqlite3_get_autocommit(db_) == 0) Execute("ROLLBACK", problem);
}

// The order comes from the query, which compares keys byte by byte, as the map of
// MemoryPreferenceStore does.
std::vector<PrefEntry> SqlitePreferenceStore::Entries() const {
    std::vector<PrefEntry> entries;
    if (entries_ == nullptr) return entries;
    StatementUse use(entries_);
    int code = SQLITE_OK;
    while ((code = sqlite3_step(entries_)) == SQLITE_ROW) {
        PrefEntry entry{ColumnText(entries_, 0), PrefValue()};
        switch (sqlite3_column_int(entries_, 1)) {
            case kIntType:
                entry.value = static_cast<std::int32_t>(sqlite3_column_int64(entries_, 2));
                break;
            case kFloatType:
                entry.value = static_cast<float>(sqlite3_column_double(entries_, 2));
                break;
            case kStringType:
                entry.value = ColumnText(entries_, 2);
                break;
            default:
                // Leaves out a row with an unknown slot number, so that the list matches what Get
                // returns.
                continue;
        }
        entries.push_back(std::move(entry));
    }
    // After a read error the caller still gets the rows read up to that point.
    if (code != SQLITE_DONE) LogFailure("list", "*");
    return entries;
}

}  // namespace engine
