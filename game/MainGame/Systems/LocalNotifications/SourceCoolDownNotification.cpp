/*
 * Keeps a list of resting sources with the time each is ready, and turns it into reminders at a
 * pause. SetNotificationData, RemoveNotificationData and ClearPrefsData change the list in memory
 * and store it in the preferences straight away. GenerateNotification reads the stored list back
 * first, then sends one reminder per entry and a general one at the latest time. A stored text
 * that cannot be read is handed to DamagedSave, and the list in memory stays in use.
 */
#include "game/MainGame/Systems/LocalNotifications/SourceCoolDownNotification.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/DataManagement/DamagedSave.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"
#include "game/MainGame/Systems/LocalNotifications/LocalNotificationManager.h"
#include "game/MainGame/TimerUtility/CustomTime.h"

namespace game {

void SourceCoolDownNotification::GenerateNotification() {
    LocalNotificationManager* manager = localNotificationManager();
    if (manager == nullptr) return;
    LoadList();
    const engine::DateTime now = CustomTime::Now();
    // Times already past give a delay under one second and are dropped by the manager. At 9:00,
    // entries for 10:00 and 12:00 give 3600 and 10800 s, and the general reminder below is also
    // due in 10800 s.
    for (const SourceNotificationData& entry : notificationData_)
        manager->SendNotification(_baseNotificationSO, "Your " + entry.itemName + " is ready to use! ",
                                  WholeSeconds(entry.notificationTime - now));
    // The guard matters because GetMaxNotificationTime gives MinValue for an empty list, which is
    // no real moment to count from.
    if (!notificationData_.empty())
        manager->SendNotification(_baseNotificationSO, WholeSeconds(GetMaxNotificationTime() - now));
}

void SourceCoolDownNotification::SetNotificationData(engine::DateTime time, BaseItem& item) {
    // An item that already has an entry keeps its old time; to change it, remove the entry first.
    if (IsItemAlredyInNotificationList(item)) return;
    const BaseItemDataSO* data = item.GetBaseItemDataSO();
    notificationData_.push_back({time, engine::Weak<BaseItem>(&item), data != nullptr ? data->itemName : ""});
    SaveList();
}

void SourceCoolDownNotification::RemoveNotificationData(const BaseItem& item) {
    auto found =
        std::find_if(notificationData_.begin(), notificationData_.end(),
                     [&item](const SourceNotificationData& entry) { return entry.item.Get() == &item; });
    if (found == notificationData_.end()) return;
    notificationData_.erase(found);
    SaveList();
}

void SourceCoolDownNotification::ClearPrefsData() {
    notificationData_.clear();
    SaveList();
}

engine::DateTime SourceCoolDownNotification::GetMaxNotificationTime() const {
    engine::DateTime latest = engine::DateTime::MinValue();
    for (const SourceNotificationData& entry : notificationData_)
        latest = std::max(latest, entry.notificationTime);
    return latest;
}

bool SourceCoolDownNotification::IsItemAlredyInNotificationList(const BaseItem& item) const {
    return std::any_of(notificationData_.begin(), notificationData_.end(),
                       [&item](const SourceNotificationData& entry) { return entry.item.Get() == &item; });
}

void SourceCoolDownNotification::LoadList() {
    std::optional<std::string> text = DamagedSave::StoredText(kPrefsKey);
    // Nothing stored is not an error: the list in memory stays as it is.
    if (!text.has_value()) return;
    try {
        engine::json::Value saved = engine::json::Parse(*text);
        if (!saved.is_array()) throw std::runtime_error("not a list");
        // Filled apart and moved into place after the last entry has parsed, so one bad entry
        // rejects the whole stored text and never leaves a half-read list.
        std::vector<SourceNotificationData> entries;
        for (const engine::json::Value& value : saved) {
            SourceNotificationData entry;
            engine::DateTime time;
            if (!engine::DateTime::TryParseIso8601(value.value("notificationTime", std::string()), time))
                throw std::runtime_error("an entry without its notificationTime");
            entry.notificationTime = engine::DateTime::SpecifyKind(time, engine::DateTimeKind::Local);
            entry.itemName = value.value("itemName", std::string());
            entries.push_back(entry);
        }
        notificationData_ = std::move(entries);
    } catch (const std::exception& error) {
        DamagedSave::Keep(kPrefsKey, *text, error.what());
    }
}

void SourceCoolDownNotification::SaveList() const {
    engine::json::Value list = engine::json::Value::array();
    for (const SourceNotificationData& entry : notificationData_) {
        // The kind is taken off before writing, and LoadList marks the parsed time as Local again.
        // The two steps belong together, so change them as a pair.
        engine::DateTime wall =
            engine::DateTime::SpecifyKind(entry.notificationTime, engine::DateTimeKind::Unspecified);
        list.push_back({{"notificationTime", wall.ToIso8601()}, {"itemName", entry.itemName}});
    }
    engine::Prefs::SetString(kPrefsKey, list.dump());
}

}  // namespace game
