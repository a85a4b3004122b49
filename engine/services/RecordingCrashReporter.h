/*
 * Records crash-reporter calls in memory: log lines and exceptions pile up in call order, while
 * the user id holds just the latest value.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/services/CrashReporter.h"

namespace engine {

/// Keeps what the game hands the crash reporter, for tests.
class RecordingCrashReporter final : public CrashReporter {
public:
    struct Report {
        std::string kind;
        std::string message;
        bool fatal = false;
    };

    void SetUserId(const std::string& id) override { userId = id; }
    void Log(const std::string& message) override { log.push_back(message); }
    using CrashReporter::RecordException;
    // The using-declaration keeps base overloads of this name callable here; the override alone
    // would hide them.
    void RecordException(const std::string& kind, const std::string& message, bool fatal) override {
        reports.push_back({kind, message, fatal});
    }

    std::string userId;
    std::vector<std::string> log;
    std::vector<Report> reports;
};

}  // namespace engine
