#pragma once
#include <filesystem>
#include <memory>

#include "engine/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The preference store on disk: one SQLite file, one row per key, WAL journal with
/// full sync, so each write (or each outermost batch) is durable when it returns.
/// A second store opened on the same file sees what the first wrote.
///
/// Opening never fails and never throws. A file that is not a sound preference
/// database is renamed aside to "<name>.damaged-<UTC time>" (never over an existing
/// file), an error naming both files is logged, and the store starts empty. A file
/// that cannot be opened for writing (a read-only folder or file) is left alone: its
/// values are read into memory, so the player sees their game, and the store keeps
/// them there for this run (CanSave() is false). One that cannot be read at all is
/// logged and the store starts empty in memory. Failed
/// writes (disk full, read-only file) are logged and the game carries on.
///
/// Made by the app at start-up and installed with Prefs::Use; lives for the run.
/// Main thread only.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    explicit SqlitePreferenceStore(std::filesystem::path file);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    /// "prefs.sqlite3" in the data folder (DataFolder::Path(), created if missing).
    static std::filesystem::path DefaultFile();

    std::filesystem::path File() const override { return file_; }
    bool IsOnDisk() const { return onDisk_; }  // false: the file could not be opened, values are in memory
    /// False in memory, and once a write has failed on disk (a full disk).
    bool CanSave() const override { return onDisk_ && !writeFailed_; }
    bool IsReadOnlyCopy() const { return readOnlyCopy_; }  // the file's values, read into memory
    std::filesystem::path DamagedCopy() const override { return damagedCopy_; }  // empty unless moved aside

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void BeginBatch() override;
    void EndBatch() override;
    std::optional<PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, const PrefValue& value) override;
    std::vector<PrefEntry> Entries() const override;

private:
    enum class OpenResult { Ok, Damaged, Failed };

    OpenResult OpenAt(const std::string& location, std::string& problem);
    void OpenInMemory();
    bool CopyReadOnly(std::string& problem);
    bool MoveDamagedAside();
    void Close();
    bool Execute(const char* sql, std::string& problem);
    void LogFailure(std::string_view what, std::string_view key) const;
    void BeforeWrite();  // opens the batch's transaction at its first write

    std::filesystem::path file_;
    std::filesystem::path damagedCopy_;
    bool onDisk_ = false;
    bool readOnlyCopy_ = false;
    bool writeFailed_ = false;  // a write or a commit failed on disk this run
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* has_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* entries_ = nullptr;
    int batchDepth_ = 0;          // open BeginBatch calls
    bool inTransaction_ = false;  // the open batch has written: its transaction is open
};

}  // namespace engine
