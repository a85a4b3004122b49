/*
 * Reads and checks the settings file and holds the one installed copy. Load only returns a value;
 * nothing changes for the rest of the program until Use puts it in place, after which Current
 * shows it. A file that fails a check throws and so leaves the installed settings as they were.
 */
#include "game/MainGame/Constants/GameSettings.h"

#include <optional>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFile.h"
#include "engine/files/Files.h"

namespace game {
namespace {

GameSettings& Installed() {
    static GameSettings settings;
    return settings;
}

bool IsWebAddress(const std::string& text) {
    return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
}

void RequireWebAddress(const std::string& file, const char* field, const std::string& value,
                       bool emptyAllowed) {
    if (value.empty() && emptyAllowed) return;
    if (!IsWebAddress(value))
        throw engine::ContentError(file, field, "must be an http:// or https:// address");
}

}  // namespace

GameSettings GameSettings::Load(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::optional<std::string> text = engine::Files::ReadAll(file);
    if (!text.has_value()) throw engine::ContentError(name, "", "cannot be read");
    GameSettings settings = engine::ContentFile::FromText(name, *text).Read<GameSettings>();

    // The endpoints may be empty, which switches them off, but the two links may not.
    // contentServer and remoteConfigSource are not checked here because they may also name a
    // folder or a file.
    RequireWebAddress(name, "timeServerUrl", settings.timeServerUrl, true);
    RequireWebAddress(name, "timeCheckUrl", settings.timeCheckUrl, true);
    RequireWebAddress(name, "internetCheckUrl", settings.internetCheckUrl, true);
    RequireWebAddress(name, "backendUrl", settings.backendUrl, true);
    RequireWebAddress(name, "storeUrl", settings.storeUrl, false);
    RequireWebAddress(name, "privacyPolicyUrl", settings.privacyPolicyUrl, false);
    if (settings.backendTitleId.empty()) throw engine::ContentError(name, "backendTitleId", "is empty");
    if (settings.adSdkKey.empty()) throw engine::ContentError(name, "adSdkKey", "is empty");
    const std::string& mail = settings.supportEmail;
    size_t at = mail.find('@');
    // Asks only for text on both sides of the first '@': in "a@" it sits at 1 and 1 + 1 equals the
    // size, so that is refused.
    if (at == std::string::npos || at == 0 || at + 1 == mail.size())
        throw engine::ContentError(name, "supportEmail", "must be a mail address");
    return settings;
}

const GameSettings& GameSettings::Current() {
    return Installed();
}

void GameSettings::Use(GameSettings settings) {
    Installed() = std::move(settings);
}

}  // namespace game
