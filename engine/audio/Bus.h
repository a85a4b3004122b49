#pragma once
#include <string>

#include "engine/audio/StopMode.h"

namespace engine {

/// One output bus, such as "bus:/Music" or "bus:/SFX", reached through
/// AudioSystem::GetBus. A small handle naming the bus by path: it stays
/// usable across a shutdown and a new Init, and does nothing while the
/// system has no bus of that path.
class Bus final {
public:
    Bus() = default;

    bool IsValid() const;
    const std::string& Path() const { return path_; }

    /// A muted bus keeps playing at volume 0, so unmuting brings back a loop
    /// that is still running, where it is by now.
    void SetMute(bool muted);
    bool GetMute() const;
    void SetVolume(float volume);  // 0..1
    float GetVolume() const;       // 0 when invalid
    void StopAllEvents(StopMode mode);

private:
    friend class AudioSystem;
    explicit Bus(std::string path) : path_(std::move(path)) {}
    std::string path_;
};

}  // namespace engine
