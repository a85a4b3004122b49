/*
 * Hands out the two values that identify this install, an id kept in a file and a secret kept in
 * the credential store. Both follow the same path: return the stored value if it has the right
 * form, else make a new one and store it, or return an empty string when storing fails.
 */
#include "game/MainGame/CloudDataSaveing/DeviceManager.h"

#include <cctype>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/files/Files.h"
#include "engine/services/CredentialStore.h"
#include "engine/services/Secrets.h"

namespace game {
namespace {

bool LooksLikeId(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

std::string DeviceManager::GetDeviceID() {
    const auto file = engine::DataFolder::Path() / kInstallIdFile;
    std::string id = engine::Files::ReadAll(file).value_or("");
    // Trailing white space, such as a final newline, is dropped so that it does not make a good id
    // fail the length check. The cast keeps isspace defined for negative char values.
    while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back())))
        id.pop_back();
    if (LooksLikeId(id)) return id;
    std::error_code ignored;
    if (std::filesystem::exists(file, ignored)) {
        // Another id means another install to the backend: keep the old text for whoever looks into it.
        std::filesystem::path kept = file.string() + ".damaged";
        std::filesystem::rename(file, kept, ignored);
        engine::Log::Error("[Device] the install id in '" + file.string() + "' does not read; kept as '" +
                           kept.filename().string() + "' and replaced by a new one");
    } else {
        engine::Log::Info("[Device] a new install id for this data folder");
    }
    id = engine::Secrets::RandomHex(16);
    // An id that was not stored would be a different one on the next call, so none is returned.
    if (!engine::Files::WriteAtomically(file, id)) {
        engine::Log::Error("[Device] the install id cannot be kept");
        return {};
    }
    return id;
}

std::string DeviceManager::GetInstallSecret() {
    engine::CredentialStore store = engine::CredentialStore::Default();
    // A stored secret shorter than 32 characters counts as absent and is replaced below.
    if (std::optional<std::string> secret = store.Get(kSecretKey); secret && secret->size() >= 32)
        return *secret;
    std::string secret = engine::Secrets::RandomHex(32);
    if (!store.Set(kSecretKey, secret)) return {};
    return secret;
}

void DeviceManager::ForgetInstall() {
    std::error_code ignored;
    std::filesystem::remove(engine::DataFolder::Path() / kInstallIdFile, ignored);
    if (!engine::CredentialStore::Default().Remove(kSecretKey))
        engine::Log::Warning("[Device] the install secret cannot be removed");
}

}  // namespace game
