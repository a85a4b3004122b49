#pragma once
#include <deque>
#include <string>

#include "engine/services/CrashReporter.h"
#include "engine/services/JsonLinesFile.h"

namespace engine {

/// The crash reporter kept on this device: every report is appended to
/// crash-reports.jsonl in the data folder as {"time": UTC ISO 8601,
/// "userId": id, "fatal": bool, "kind": name, "message": text, "log": [the
/// run's latest custom log lines, oldest first]}.
class LocalCrashReporter final : public CrashReporter {
public:
    static constexpr const char* kFileName = "crash-reports.jsonl";
    static constexpr std::size_t kKeptLogLines = 50;

    void SetUserId(const std::string& userId) override { userId_ = userId; }
    void Log(const std::string& message) override;
    using CrashReporter::RecordException;
    void RecordException(const std::string& kind, const std::string& message, bool fatal) override;

private:
    JsonLinesFile file_{kFileName};
    std::string userId_;
    std::deque<std::string> log_;
};

}  // namespace engine
