/*
 * Returns the id kept in the data folder, or makes and stores a random one when the file is absent
 * or its content is not 32 hex digits.
 */
#include "engine/services/DeviceIdentity.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

constexpr std::size_t kDigits = 32;

bool IsIdentity(const std::string& text) {
    return text.size() == kDigits &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string NewIdentity() {
    std::random_device entropy;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    // Each digit carries 4 random bits, so 32 of them give 128.
    for (std::size_t i = 0; i < kDigits; ++i)
        id += "0123456789abcdef"[digit(entropy)];
    return id;
}

}  // namespace

std::string DeviceIdentity::DeviceUniqueIdentifier() {
    const std::filesystem::path file = DataFolder::Path() / kFileName;
    if (std::optional<std::string> kept = Files::ReadAll(file)) {
        std::string id = *kept;
        // White space is dropped before the check, so an id saved with a trailing newline, 33
        // bytes, still counts.
        id.erase(std::remove_if(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c) != 0; }),
                 id.end());
        if (IsIdentity(id)) return id;
        Log::Warning("services: the kept device id is damaged; a new one is made");
    }
    std::string id = NewIdentity();
    // A failed write still returns the new id, but the next call finds nothing kept and makes
    // another.
    if (!Files::WriteAtomically(file, id)) Log::Warning("services: the device id could not be kept");
    return id;
}

}  // namespace engine
