#pragma once
// Makes a folder unwritable for the life of the guard, for tests of a data
// folder the game cannot write. chmod is enough for a normal user; root
// ignores it, so the folder is also made immutable where chattr can. Holds()
// is false when neither works here, and the test should skip.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        std::filesystem::permissions(folder_,
                                     std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
        if (!Writable()) return;
        immutable_ = std::system(("chattr +i '" + folder_.string() + "' 2>/dev/null").c_str()) == 0;
    }
    ~ReadOnlyFolder() { Release(); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool Holds() { return !released_ && !Writable(); }

    void Release() {
        if (released_) return;
        released_ = true;
        if (immutable_) std::system(("chattr -i '" + folder_.string() + "' 2>/dev/null").c_str());
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }

private:
    bool Writable() {
        std::filesystem::path probe = folder_ / ".write-probe";
        bool made = static_cast<bool>(std::ofstream(probe));
        std::error_code error;
        std::filesystem::remove(probe, error);
        return made;
    }

    std::filesystem::path folder_;
    bool immutable_ = false;
    bool released_ = false;
};

}  // namespace testing_support
