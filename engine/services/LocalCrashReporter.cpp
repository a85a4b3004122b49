/*
 * Keeps recent log lines in memory and copies them into every report; they are not cleared, so a
 * second report repeats the lines still held.
 */
#include "engine/services/LocalCrashReporter.h"

#include "engine/clock/Clock.h"

namespace engine {

void LocalCrashReporter::Log(const std::string& message) {
    log_.push_back(message);
    // Each call adds one line, so removing one is enough: the 51st pushes out the first.
    if (log_.size() > kKeptLogLines) log_.pop_front();
}

void LocalCrashReporter::RecordException(const std::string& kind, const std::string& message, bool fatal) {
    json::Value lines = json::Value::array();
    for (const std::string& line : log_)
        lines.push_back(line);
    file_.Append({{"time", Clock::UtcNow().ToIso8601()},
                  {"userId", userId_},
                  {"fatal", fatal},
                  {"kind", kind},
                  {"message", message},
                  {"log", std::move(lines)}});
}

}  // namespace engine
