#pragma once
#include <string>
#include <vector>

#include "engine/clock/DateTime.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Systems/LocalNotifications/BaseNotification.h"
#include "game/MainGame/Systems/LocalNotifications/BaseNotificationSO.h"

namespace game {

class BaseItem;

/// Sources that have finished resting: one reminder per entry of a saved
/// list, with the source's name, and one more at the latest entry. The list
/// is kept under "SourceCoolDownNotificationData"; the board does not fill it
/// yet, so this kind usually sends nothing.
class SourceCoolDownNotification final : public BaseNotification {
public:
    static constexpr const char* kPrefsKey = "SourceCoolDownNotificationData";

    struct SourceNotificationData {
        engine::DateTime notificationTime;  // local, game clock
        engine::Weak<BaseItem> item;        // this run's item; not saved
        std::string itemName;
    };

    BaseNotificationSO _baseNotificationSO;

    void GenerateNotification() override;

    /// Adds an entry for the item unless it has one; saves the list.
    void SetNotificationData(engine::DateTime time, BaseItem& item);
    void RemoveNotificationData(const BaseItem& item);  // the first entry of the item; saves
    void ClearPrefsData();                              // an empty list, stored
    engine::DateTime GetMaxNotificationTime() const;    // the latest entry time; MinValue when none
    bool IsItemAlredyInNotificationList(const BaseItem& item) const;
    const std::vector<SourceNotificationData>& Entries() const { return notificationData_; }

private:
    void LoadList();  // the saved list, when there is one, replaces the one in memory
    void SaveList() const;

    std::vector<SourceNotificationData> notificationData_;
};

}  // namespace game
