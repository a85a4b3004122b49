/*
 * Formats log lines, echoes them to standard error and hands them to the installed sinks. The
 * sinks, the token counter and the echo flag sit in one mutex-guarded state, and the mutex is held
 * only while that state is read or changed, not while a line is delivered. LogCapture is a client
 * of the same sink list.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

// The log may be written from worker threads (HTTP, asset downloads), so its
// sinks are guarded; it is the one lock the game never sees.
struct LogState {
    std::mutex mutex;
    std::map<int, Log::Sink> sinks;
    int nextToken = 1;
    bool echo = true;
};

LogState& State() {
    // Built on first use, so code that logs during static initialisation finds it ready.
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    // An owned copy, because a string_view need not end in the null character that %s relies on.
    LogEntry entry{level, std::string(text)};
    LogState& state = State();
    // Sinks are copied out and called after the lock is released: the mutex is not recursive, so a
    // sink that logs or changes the sink list would otherwise deadlock.
    std::vector<Sink> sinks;
    bool echo = false;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        for (auto& [token, sink] : state.sinks)
            sinks.push_back(sink);
        echo = state.echo;
    }
    if (echo) std::fprintf(stderr, "%s%s\n", Prefix(level), entry.text.c_str());
    for (const Sink& sink : sinks)
        sink(entry);
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Tokens only count up, so the map's key order is also the order in which sinks were added and
    // are called.
    int token = state.nextToken++;
    state.sinks[token] = std::move(sink);
    return token;
}

void Log::RemoveSink(int token) {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.sinks.erase(token);
}

void Log::SetEchoToStderr(bool echo) {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.echo = echo;
}

LogCapture::LogCapture() {
    token_ = Log::AddSink([this](const LogEntry& entry) { entries_.push_back(entry); });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(token_);
}

bool LogCapture::Contains(LogLevel level, std::string_view part) const {
    for (const LogEntry& entry : entries_) {
        if (entry.level == level && entry.text.find(part) != std::string::npos) return true;
    }
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int count = 0;
    for (const LogEntry& entry : entries_)
        count += entry.level == level ? 1 : 0;
    return count;
}

}  // namespace engine
