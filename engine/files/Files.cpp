/*
 * Replaces, moves and reads whole files through POSIX calls and streams. Both writing paths keep
 * one order: flush the file's data, rename it, then flush the folder that holds the new name.
 * Renaming before the data is on disk could leave the target name on incomplete content after a
 * power loss. Up to the rename a failure leaves the target untouched; after it, a failed folder
 * flush is only a warning.
 */
#include "engine/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::string ErrnoText() {
    return std::strerror(errno);
}

// One write may take only part of the bytes: if 6 of 10 are taken, the loop goes on with the last
// 4. A call interrupted by a signal is repeated.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Unique within the process (counter) and across processes (pid), so two writers
// of the same file never share a temporary file.
std::filesystem::path TempPathFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temp = path;
    // Appending to the full path keeps the temporary file in the target's folder, as rename cannot
    // cross file systems: "save.dat" gives "save.dat.tmp-4821-0".
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return temp;
}

}  // namespace

bool Files::WriteAtomically(const std::filesystem::path& path, std::string_view bytes) {
    // A bare file name has an empty parent path, which open would refuse, so "." stands for the
    // working folder.
    std::filesystem::path folder =
        path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    std::filesystem::path temp = TempPathFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("files: cannot write " + path.string() + ": " + ErrnoText());
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // The reason is copied now because close and unlink can change errno.
    std::string failure = ok ? std::string() : ErrnoText();
    // A close error counts as a failed write, but it does not replace an earlier reason.
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = ErrnoText();
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = ErrnoText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Log::Error("files: cannot write " + path.string() + ": " + failure);
        return false;
    }
    // The rename is only durable once the folder's entry is on disk.
    if (!SyncFolder(folder))
        Log::Warning("files: cannot flush folder " + folder.string() + ": " + ErrnoText());
    return true;
}

bool Files::MoveDurably(const std::filesystem::path& from, const std::filesystem::path& to) {
    int fd = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Log::Error("files: cannot open " + from.string() + ": " + ErrnoText());
        return false;
    }
    // fsync flushes the file's data whoever wrote it, so a read-only descriptor is enough here.
    bool synced = ::fsync(fd) == 0;
    std::string failure = synced ? std::string() : ErrnoText();
    ::close(fd);
    if (synced && ::rename(from.c_str(), to.c_str()) != 0) {
        synced = false;
        failure = ErrnoText();
    }
    if (!synced) {
        Log::Error("files: cannot move " + from.string() + " to " + to.string() + ": " + failure);
        return false;
    }
    std::filesystem::path folder = to.parent_path().empty() ? std::filesystem::path(".") : to.parent_path();
    if (!SyncFolder(folder))
        Log::Warning("files: cannot flush folder " + folder.string() + ": " + ErrnoText());
    return true;
}

std::optional<std::string> Files::ReadAll(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in || !std::filesystem::is_regular_file(path, error)) {
        Log::Error("files: cannot read " + path.string());
        return std::nullopt;
    }
    std::ostringstream bytes;
    // An empty file sets failbit on bytes, not on in, so it returns an empty string and stays
    // distinct from a missing file.
    bytes << in.rdbuf();
    if (in.bad()) {
        Log::Error("files: cannot read " + path.string());
        return std::nullopt;
    }
    return std::move(bytes).str();
}

}  // namespace engine
