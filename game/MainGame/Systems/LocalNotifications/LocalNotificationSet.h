#pragma once
#include "engine/content/ContentFile.h"

namespace engine {
class GameObject;
}

namespace game {

class LocalNotificationManager;

/// Builds the reminders from content/LocalNotifications/LocalNotifications.json:
/// the master switch, the authored notification assets by name, and the
/// kinds in scheduling order, each a child object of the manager's object
/// (named after its kind) whose fields name the assets it sends.
class LocalNotificationSet final {
public:
    static constexpr const char* kContentFile = "LocalNotifications/LocalNotifications";

    /// Throws engine::ContentError naming the asset and the field: an unknown
    /// kind, an asset name that is not in the file, an hour outside 0..23, a
    /// negative delay, an empty title.
    static void Build(const engine::ContentFile& file, LocalNotificationManager& manager);
};

}  // namespace game
