#pragma once
#include <string>

namespace game {

/// The Halloween event's unlocks: one event per item and one per finished
/// character, to both analytics services. Program-wide, no state of its own.
class HalloweenAnalytics final {
public:
    static constexpr const char* HALLOWEEN_TASK_COMPLETE = "Halloween_Task_Complete";
    static constexpr const char* HALLOWEEN_CHARACTER_COMPLETE = "Halloween_Character_Complete";

    static void LogTaskComplete(const std::string& characterId, const std::string& itemId,
                                int passedDaysInEvent);
    static void LogCharacterComplete(const std::string& characterId, int passedDaysInEvent);
};

}  // namespace game
