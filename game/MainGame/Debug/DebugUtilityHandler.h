#pragma once

namespace game {

/// The unlock state of the debug utilities. While they are active the game
/// clock follows the device clock, so a tester can move time by changing the
/// device's date. Program-wide for the whole process: a restart of the game
/// keeps it; only the debug tools (and tests) change it.
class DebugUtilityHandler final {
public:
    static bool IsActive();
    static void SetActive(bool active);  // by the debug tools once the keyword matched
};

}  // namespace game
