#pragma once
#include <string>

namespace engine {

/// Names one event of the sound bank, such as "event:/SFX/ButtonClick".
/// A plain value set by content; an empty path names nothing.
struct EventReference {
    std::string path;

    EventReference() = default;
    EventReference(std::string eventPath) : path(std::move(eventPath)) {}  // NOLINT: a path is a reference
    EventReference(const char* eventPath) : path(eventPath) {}             // NOLINT

    bool IsNull() const { return path.empty(); }
    bool operator==(const EventReference&) const = default;
};

}  // namespace engine
