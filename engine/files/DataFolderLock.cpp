/*
 * Keeps one game per data folder by holding an open, locked descriptor in fd_, where -1 means
 * nothing is held. Acquire opens the lock file, tries the lock without waiting and then writes its
 * process id into the file. A start that is refused reads that id back through HolderOf to name
 * the holder. Moving passes the descriptor on, so a single object releases it.
 */
#include "engine/files/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The process id the holder wrote into the lock file; empty when unreadable.
std::string HolderOf(int fd) {
    char text[32] = {};
    ssize_t read = pread(fd, text, sizeof(text) - 1, 0);
    if (read <= 0) return {};
    std::string pid(text, static_cast<size_t>(read));
    // "4821\n" becomes "4821". For text of blanks only, npos + 1 wraps to 0 and the whole string
    // is erased.
    pid.erase(pid.find_last_not_of(" \n") + 1);
    return pid.find_first_not_of("0123456789") == std::string::npos ? pid : std::string();
}

}  // namespace

DataFolderLock::~DataFolderLock() {
    Release();
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

bool DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& problem) {
    // An flock belongs to the open file, not the process: without this, taking the same folder
    // again would be refused by our own lock.
    Release();
    const std::filesystem::path file = folder / kFileName;
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        // A folder the game cannot write: it opens the saved game read-only and
        // saves nothing, so a second game there cannot overwrite anything.
        fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            Log::Warning("files: '" + folder.string() + "' cannot be written; it is not locked");
            return true;
        }
    }
    if (fd < 0) {
        problem = "cannot open '" + file.string() + "' (" + std::strerror(errno) + ")";
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because HolderOf and close may overwrite errno.
        const int error = errno;
        std::string holder = HolderOf(fd);
        close(fd);
        if (error == EWOULDBLOCK) {
            problem = "the data folder '" + folder.string() + "' is in use by another running game" +
                      (holder.empty() ? std::string() : " (process " + holder + ")") +
                      "; close it first, or start with another --data-dir";
        } else {
            problem = "cannot lock '" + file.string() + "' (" + std::strerror(error) + ")";
        }
        return false;
    }
    // Which process holds it, for the message a second start shows.
    std::string pid = std::to_string(getpid()) + "\n";
    // Emptied first: "678\n" written over "12345\n" would leave "678\n5\n", which HolderOf
    // rejects. A failure is only logged, since the lock holds without the note, as with a
    // descriptor opened read-only.
    if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
        Log::Info("files: cannot note this process in '" + file.string() + "'");
    fd_ = fd;
    return true;
}

void DataFolderLock::Release() {
    if (fd_ < 0) return;
    flock(fd_, LOCK_UN);
    close(fd_);
    fd_ = -1;
}

}  // namespace engine
