/*
 * Keeps a small map of text entries in one JSON file with owner-only access. Every call works on
 * the file itself: Get reads it, while Set and Remove read all entries, change one and write the
 * whole map back. Nothing is cached, so two stores on the same path see each other's finished
 * writes. A write goes to a temporary file first, which replaces the real one only when complete.
 */
#include "engine/services/CredentialStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/files/Files.h"
#include "engine/json/Json.h"

namespace engine {
namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

// write() may take fewer bytes than asked, so the loop goes on from where it stopped; a signal
// (EINTR) only means trying again.
bool WriteAll(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t got = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace

CredentialStore::CredentialStore(std::filesystem::path file) : file_(std::move(file)) {}

CredentialStore CredentialStore::Default() {
    return CredentialStore(DataFolder::Path() / kFileName);
}

std::map<std::string, std::string> CredentialStore::Read() const {
    std::map<std::string, std::string> entries;
    // The error_code overload keeps exists() from throwing; a path that cannot be checked reads as
    // an empty store.
    std::error_code missing;
    if (!std::filesystem::exists(file_, missing)) return entries;
    // A file someone widened is narrowed again before it is read.
    struct stat info {};
    // Any group or other bit counts: mode 0644 leaves 0044 under the mask and is set back to 0600.
    if (::stat(file_.c_str(), &info) == 0 && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::chmod(file_.c_str(), kOwnerOnly);
    std::optional<std::string> text = Files::ReadAll(file_);
    if (!text) return entries;
    try {
        json::Value value = json::Parse(*text);
        if (!value.is_object()) throw std::runtime_error("not an object");
        for (auto it = value.begin(); it != value.end(); ++it)
            if (it.value().is_string()) entries[it.key()] = it.value().get<std::string>();
    } catch (const std::exception&) {
        Log::Error("credentials: " + file_.string() + " cannot be read; signing in starts afresh");
        // Parsing may fail after some entries were stored, so the map is emptied to return all or
        // nothing.
        entries.clear();
    }
    return entries;
}

bool CredentialStore::Write(const std::map<std::string, std::string>& entries) const {
    json::Value value = json::Value::object();
    for (const auto& [key, text] : entries)
        value[key] = text;
    const std::string bytes = json::Dump(value);
    // The temporary sits beside the real file, so the move never has to cross file systems.
    std::filesystem::path temporary = file_;
    temporary += ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
    if (fd < 0) {
        Log::Error("credentials: cannot write " + temporary.string() + ": " + std::strerror(errno));
        return false;
    }
    ::fchmod(fd, kOwnerOnly);  // an older temporary may have been wider
    // The bytes are flushed before the move; otherwise a crash could leave the real name on a file
    // whose contents never reached the disk.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ::close(fd);
    if (ok) ok = Files::MoveDurably(temporary, file_);
    if (!ok) {
        Log::Error("credentials: cannot write " + file_.string());
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
    }
    return ok;
}

std::optional<std::string> CredentialStore::Get(const std::string& key) const {
    std::map<std::string, std::string> entries = Read();
    auto it = entries.find(key);
    if (it == entries.end()) return std::nullopt;
    return it->second;
}

bool CredentialStore::Set(const std::string& key, const std::string& value) {
    std::map<std::string, std::string> entries = Read();
    entries[key] = value;
    return Write(entries);
}

bool CredentialStore::Remove(const std::string& key) {
    std::map<std::string, std::string> entries = Read();
    // A key that is not there counts as removed, and the file is left untouched.
    if (entries.erase(key) == 0) return true;
    return Write(entries);
}

}  // namespace engine
