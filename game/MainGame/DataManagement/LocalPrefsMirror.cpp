/*
 * Forwards each reported value to the live GlobalDataSavingManager, looked up anew on every call.
 * Views are copied into strings here, so the caller's buffers need to last only for the call. A
 * later report of the same type and key replaces the earlier one.
 */
#include "game/MainGame/DataManagement/LocalPrefsMirror.h"

#include <string>

#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"

namespace game {

void LocalPrefsMirror::AddInt(std::string_view key, std::int32_t value) {
    if (GlobalDataSavingManager* manager = GlobalDataSavingManager::Instance())
        manager->AddIntLocalPrefs(std::string(key), value);
}

void LocalPrefsMirror::AddFloat(std::string_view key, float value) {
    if (GlobalDataSavingManager* manager = GlobalDataSavingManager::Instance())
        manager->AddFloatLocalPrefs(std::string(key), value);
}

void LocalPrefsMirror::AddString(std::string_view key, std::string_view value) {
    if (GlobalDataSavingManager* manager = GlobalDataSavingManager::Instance())
        manager->AddStringLocalPrefs(std::string(key), std::string(value));
}

}  // namespace game
