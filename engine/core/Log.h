#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

/// One line written to the log, kept whole: the game's colour tags stay in the text.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
};

/// The engine's log. Lines go to standard error and to every installed sink.
/// Tests install a sink (see LogCapture) to read what was written.
class Log final {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    using Sink = std::function<void(const LogEntry&)>;
    static int AddSink(Sink sink);  // returns a token for RemoveSink
    static void RemoveSink(int token);
    static void SetEchoToStderr(bool echo);  // on by default
};

/// Collects every line logged while it lives; for tests.
class LogCapture final {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    bool Contains(LogLevel level, std::string_view part) const;  // some line of that level holds part
    int Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    int token_ = 0;
};

}  // namespace engine
