#pragma once
#include <cstdint>

#include "engine/audio/StopMode.h"

namespace engine {

/// A playable copy of one sound event, made by AudioSystem::CreateInstance.
/// A small handle: copies name the same instance, and every call on an
/// invalid one (never made, released, or the system shut down) does nothing.
/// The sound itself lives in AudioSystem until it stops or is released.
class EventInstance final {
public:
    EventInstance() = default;

    bool IsValid() const;
    void Start();  // from the beginning; a playing instance starts over
    void Stop(StopMode mode);
    bool IsPlaying() const;        // true while fading out
    void SetVolume(float volume);  // 0..1, times the event's and the bus's volume
    float GetVolume() const;       // 0 when invalid
    /// Lets go of the handle: the sound plays on to its end (or until its bus
    /// stops it) and is then freed. The handle is invalid from here on.
    void Release();

    bool operator==(const EventInstance&) const = default;

private:
    friend class AudioSystem;
    explicit EventInstance(std::uint32_t id) : id_(id) {}
    std::uint32_t id_ = 0;  // 0 = none; never reused within a run
};

}  // namespace engine
