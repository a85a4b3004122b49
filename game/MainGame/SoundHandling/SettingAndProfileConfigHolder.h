#pragma once
#include <memory>
#include <optional>

#include "game/MainGame/DataManagement/Records/SettingAndProfileConfig.h"

namespace game {

/// Hands out the run's one settings record. Whoever asks first (the sound
/// manager as it wakes, or the notification manager) has it read from the
/// store; everyone after gets the same object, so a change made by one holder
/// is seen by the others and every save writes everybody's latest values.
/// A restart forgets the record; the next ask reads it from the store again.
class SettingAndProfileConfigHolder final {
public:
    /// The shared record, read on the first ask. While nothing is saved under
    /// "SettingAndProfileConfig" it is built once from the old single keys,
    /// which are deleted as they are read (absent ones give the defaults),
    /// and saved at once.
    static std::shared_ptr<SettingAndProfileConfig> Get();
    /// Writes the whole shared record through the global saving manager (or
    /// straight to the same key while that manager is not up).
    static void Save();
    static bool IsLoaded();  // read already in this run

private:
    static std::optional<SettingAndProfileConfig> Load();  // none while nothing is saved
    static SettingAndProfileConfig FromOldKeys();
};

}  // namespace game
