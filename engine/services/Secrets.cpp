/*
 * Makes random tokens and hashes over the system's random source and OpenSSL, and compares the
 * results. The binary output passes through ToHex, so callers handle plain lower-case text.
 * Failures of the system or the library surface as exceptions, never as an empty or partial
 * result.
 */
#include "engine/services/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/random.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Writes the high half of each byte first: 0x3f becomes "3f".
std::string ToHex(const unsigned char* bytes, std::size_t count) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0f];
    }
    return text;
}

}  // namespace

std::string Secrets::RandomHex(std::size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    std::size_t filled = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop
    // continues from what is filled. Zero bytes skip it and give an empty text.
    while (filled < bytes) {
        ssize_t got = ::getrandom(buffer.data() + filled, bytes - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("the system's random source failed");
        }
        filled += static_cast<std::size_t>(got);
    }
    return ToHex(buffer.data(), bytes);
}

std::string Secrets::Sha256Hex(std::string_view text) {
    // Fetched once: looking the digest up again costs more than hashing a ticket.
    static EVP_MD* const sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (sha256 == nullptr || EVP_Digest(text.data(), text.size(), digest, &length, sha256, nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    return ToHex(digest, length);
}

// The same salt and round count are needed to get the same hash again, so a hash made with
// kLegacyHashRounds must be checked with that count. The 32-byte digest gives 64 characters.
std::string Secrets::HashSecret(std::string_view salt, std::string_view secret, int rounds) {
    if (rounds < 1) throw std::invalid_argument("a secret's hash needs at least one round");
    unsigned char digest[32];
    if (PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          rounds, EVP_sha256(), sizeof digest, digest) != 1)
        throw std::runtime_error("hashing a secret failed");
    return ToHex(digest, sizeof digest);
}

bool Secrets::Equal(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads the same count from both texts, so their sizes must match first.
    if (a.size() != b.size()) return false;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace engine
