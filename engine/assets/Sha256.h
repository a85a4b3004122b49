#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// SHA-256 over bytes fed in pieces, written as 64 lowercase hex digits.
/// Checks that a content pack is the one its catalog names. Any thread.
class Sha256 final {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Update(std::string_view bytes);
    std::string HexDigest();  // ends this hash

    static std::string Of(std::string_view bytes);
    /// The file's hash, or empty when it cannot be read.
    static std::optional<std::string> OfFile(const std::filesystem::path& file);
    /// 64 lowercase hex digits.
    static bool IsHexDigest(std::string_view text);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
