#pragma once
#include <exception>
#include <memory>
#include <string>

namespace engine {

/// The crash-reporting service: a user id, a log of the current run and
/// error reports, non-fatal (caught by the game) or fatal (the program is
/// going down). The current one is a LocalCrashReporter made on first use,
/// unless a test installed another. Main thread only; nothing here throws.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Log(const std::string& message) = 0;
    /// kind names the error ("std::runtime_error", "InvalidOperation", ...).
    virtual void RecordException(const std::string& kind, const std::string& message, bool fatal) = 0;
    /// The same for a caught error, its kind being its class name.
    void RecordException(const std::exception& error, bool fatal);

    static CrashReporter& Current();
    static void Use(std::shared_ptr<CrashReporter> reporter);  // nullptr: a new local one on next use
};

}  // namespace engine
