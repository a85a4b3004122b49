/*
 * Passes the device id, log lines and caught errors to whichever crash reporter is current at the
 * time of the call, and raises an error type of its own for the two test hooks.
 */
#include "game/MainGame/Analytics/CrashReportManager.h"

#include <stdexcept>

#include "engine/services/CrashReporter.h"
#include "engine/services/DeviceIdentity.h"

namespace game {
namespace {

/// The error the two test hooks raise: an operation the game does not allow.
class InvalidOperation final : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace

void CrashReportManager::Init() {
    engine::CrashReporter::Current().SetUserId(engine::DeviceIdentity::DeviceUniqueIdentifier());
}

void CrashReportManager::WriteCustomLog(const std::string& message) {
    engine::CrashReporter::Current().Log(message);
}

void CrashReportManager::LogCaughtException(const std::exception& exception) {
    engine::CrashReporter::Current().RecordException(exception, false);
}

// The error never leaves this method: it is caught by its own type and reported under a fixed name
// with its message.
void CrashReportManager::LogCaughtException() {
    try {
        throw InvalidOperation("This exception should be caught");
    } catch (const InvalidOperation& error) {
        engine::CrashReporter::Current().RecordException("InvalidOperation", error.what(), false);
    }
}

// Nothing here catches it, so it unwinds through the caller to the nearest matching handler.
void CrashReportManager::ThrowUncaughtException() {
    throw InvalidOperation("Uncaught exception created from UI.");
}

void CrashReportManager::DebugLog(const std::string& /*message*/) {}

}  // namespace game
