#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

/// Secrets the game keeps on the device: the platform account of the
/// simulated sign-in service and the install's backend secret. One JSON file
/// that only its owner may read or write (mode 0600), in the data folder and
/// apart from the preference store, so no preference dump, save upload or
/// debug export ever holds a secret. Never logs a value. Main thread only.
class CredentialStore final {
public:
    static constexpr const char* kFileName = "credentials.json";

    explicit CredentialStore(std::filesystem::path file);
    /// The store in the current data folder.
    static CredentialStore Default();

    std::optional<std::string> Get(const std::string& key) const;
    /// Writes the whole file again; false (logged, without the value) when it could not.
    bool Set(const std::string& key, const std::string& value);
    bool Remove(const std::string& key);

    const std::filesystem::path& File() const { return file_; }

private:
    std::map<std::string, std::string> Read() const;
    bool Write(const std::map<std::string, std::string>& entries) const;

    std::filesystem::path file_;
};

}  // namespace engine
