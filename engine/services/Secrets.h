#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Random tokens and one-way hashes for credentials: sign-in codes, session
/// tickets, secrets. The random bytes come from the operating system's
/// cryptographic source; a failure to get them throws, never falls back.
class Secrets final {
public:
    /// `bytes` random bytes as lower-case hex (twice as many characters).
    static std::string RandomHex(std::size_t bytes);
    /// SHA-256 of the text as hex: for high-entropy tokens (codes, tickets).
    static std::string Sha256Hex(std::string_view text);
    /// Today's PBKDF2-HMAC-SHA256 round count for a stored secret.
    static constexpr int kHashRounds = 600'000;
    /// The round count stores made before kHashRounds was raised.
    static constexpr int kLegacyHashRounds = 20'000;

    /// A slow salted hash of a secret (PBKDF2-HMAC-SHA256, `rounds` rounds) as hex.
    static std::string HashSecret(std::string_view salt, std::string_view secret, int rounds = kHashRounds);
    /// Compares two texts in time that does not depend on where they differ.
    static bool Equal(std::string_view a, std::string_view b);
};

}  // namespace engine
