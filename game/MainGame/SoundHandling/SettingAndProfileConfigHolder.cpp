#include "game/MainGame/SoundHandling/SettingAndProfileConfigHolder.h"

#include <optional>

#include "engine/core/StaticResets.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/DataManagement/PersistantVariable.h"
#include "game/MainGame/DataManagement/SerializeUtility.h"

namespace game {
namespace {

std::shared_ptr<SettingAndProfileConfig>& Shared() {
    static std::shared_ptr<SettingAndProfileConfig> shared;
    static const bool registered = [] {
        engine::StaticResets::Register([] { Shared().reset(); });
        return true;
    }();
    (void)registered;
    return shared;
}

// The same key and format the global saving manager uses, for the moments it is not up.
PersistantVariable<std::optional<SettingAndProfileConfig>> StoredRecord() {
    return PersistantVariable<std::optional<SettingAndProfileConfig>>(PrefsKeys::Setting_And_ProfileConfig);
}

}  // namespace

std::shared_ptr<SettingAndProfileConfig> SettingAndProfileConfigHolder::Get() {
    std::shared_ptr<SettingAndProfileConfig>& shared = Shared();
    if (shared != nullptr) return shared;
    std::optional<SettingAndProfileConfig> stored = Load();
    shared = std::make_shared<SettingAndProfileConfig>(stored.has_value() ? *stored : FromOldKeys());
    // The old keys are gone once read: store their values at once, so a run
    // that ends before the next save does not lose them. A record read with a
    // damaged member (kept aside by the read) is stored repaired the same way.
    Save();
    return shared;
}

bool SettingAndProfileConfigHolder::IsLoaded() {
    return Shared() != nullptr;
}

void SettingAndProfileConfigHolder::Save() {
    std::shared_ptr<SettingAndProfileConfig> record = Get();
    if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance()) {
        saves->SaveSettingAndProfileConfig(*record);
    } else {
        StoredRecord().SetValue(*record);
    }
}

std::optional<SettingAndProfileConfig> SettingAndProfileConfigHolder::Load() {
    std::optional<SettingAndProfileConfig> stored;
    if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance()) {
        stored = saves->GetSettingAndProfileConfig();
    } else {
        stored = StoredRecord().Value();
    }
    return stored;
}

SettingAndProfileConfig SettingAndProfileConfigHolder::FromOldKeys() {
    SettingAndProfileConfig record;
    record.isMusicOn =
        SerializeUtility::RetrieveAndErasePrefs<std::int32_t>(SettingAndProfileConfig::IS_MUSIC_ON, 1);
    record.isSfxOn =
        SerializeUtility::RetrieveAndErasePrefs<std::int32_t>(SettingAndProfileConfig::IS_SFX_ON, 1);
    record.isNotificationOn =
        SerializeUtility::RetrieveAndErasePrefs<std::int32_t>(SettingAndProfileConfig::IS_Notification_ON, 1);
    record.rateUsClickedPrefs = SerializeUtility::RetrieveAndErasePrefs<std::int32_t>(
        SettingAndProfileConfig::RateUs_Clicked_Prefs, 0);
    record.isNotificationAccessRequested = SerializeUtility::RetrieveAndErasePrefs<std::int32_t>(
        SettingAndProfileConfig::IS_NOTIFICATION_ACCESS_REQUESTED, 0);
    return record;
}

}  // namespace game
