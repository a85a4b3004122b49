/*
 * Translates tutorial types to names and back through one table indexed by the enum's integer. A
 * new type needs its name at the matching position, or later names shift.
 */
#include "game/MainGame/Tutorial/TutorialType.h"

#include <cstring>
#include <iterator>

namespace game {
namespace {

// By value: the name of value i is kNames[i].
constexpr const char* kNames[] = {
    "None",
    "CoreIntroduction",
    "XP",
    "RewardChest",
    "OutOfEnergy",
    "SourceCooldown",
    "FirstOrder",
    "MetaIntroduction",
    "Storage",
    "MetaVisit",
    "DailyDeals",
    "ClickOnFreeItem",
    "FreeEnergy",
    "ForceCore",
    "GiftBoxNonIntrusive",
    "BubbleBlast",
    "AfterOrderServe",
    "FirstSourceUpgrade",
    "ShopFreeItem",
    "NewItemDiscovery",
    "XPLevelUp",
    "TimerSpecialItem",
    "SecondSourceUpgrade",
    "DailyTask",
    "BreakableSourceOne",
    "BreakableSourceTwo",
};

}  // namespace

const char* TutorialTypeName(TutorialType type) {
    const int value = static_cast<int>(type);
    // With 26 names, 25 is the last valid value; 26 or -1 gives "None".
    if (value < 0 || value >= static_cast<int>(std::size(kNames))) return "None";
    return kNames[value];
}

// The match is exact: "XP" yields value 2, while "xp" returns false and leaves the output
// unchanged. The name must not be null.
bool TutorialTypeFromName(const char* name, TutorialType& type) {
    for (size_t i = 0; i < std::size(kNames); ++i) {
        if (std::strcmp(kNames[i], name) != 0) continue;
        type = static_cast<TutorialType>(i);
        return true;
    }
    return false;
}

}  // namespace game
