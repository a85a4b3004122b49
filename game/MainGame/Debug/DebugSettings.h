#pragma once

namespace game {

/// Whether the debug tools are on: the save dump and export, and later the
/// debug panels. Off unless the app turns it on (a debug command-line flag);
/// program-wide for the whole process.
class DebugSettings final {
public:
    static bool Enabled();
    static void SetEnabled(bool enabled);
};

}  // namespace game
