#pragma once
#include <exception>
#include <string>

#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The game's side of the crash reporter: tags reports with the device's id
/// and offers a few reporting hooks a debug control can be bound to. The
/// fatal report of an error that escapes the frame loop is the program's
/// own. One per run, on the services' object.
class CrashReportManager final : public Manager<CrashReportManager> {
public:
    void Init();  // the crash reporter's user id := the device's id
    void WriteCustomLog(const std::string& message);
    void LogCaughtException(const std::exception& exception);  // a non-fatal report
    void LogCaughtException();  // raises, catches and reports "This exception should be caught"
    [[noreturn]] void ThrowUncaughtException();  // raises "Uncaught exception created from UI."
    void DebugLog(const std::string& message);   // does nothing
};

}  // namespace game
