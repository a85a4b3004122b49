#pragma once
#include <filesystem>

namespace engine {

/// A fresh, empty folder under the system's temporary folder, removed with all it
/// holds when this object dies. For tests and benchmarks that need real files.
class TempFolder final {
public:
    TempFolder();  // throws std::filesystem::filesystem_error when none can be made
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace engine
