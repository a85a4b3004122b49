#pragma once
#include <filesystem>
#include <string>

namespace engine {

/// Holds a data folder for one running game. Two games writing the same saved
/// files would each overwrite the other's progress, so the program takes the
/// folder's lock before it opens anything in it and keeps it until it exits.
/// The lock is the operating system's (flock on "<folder>/bloomvale.lock"), so
/// a game that crashed or was killed leaves nothing behind that blocks the next.
/// Move-only; releases the lock when destroyed.
class DataFolderLock final {
public:
    static constexpr const char* kFileName = "bloomvale.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// Takes the folder's lock. False, with why in problem (for the player:
    /// another game holds it, naming its process, or the file cannot be opened),
    /// when it cannot; the folder is then left as it was. A folder the game
    /// cannot write is not locked (nothing can be saved there) and answers true.
    bool Acquire(const std::filesystem::path& folder, std::string& problem);

    bool Held() const { return fd_ >= 0; }
    void Release();

private:
    int fd_ = -1;
};

}  // namespace engine
