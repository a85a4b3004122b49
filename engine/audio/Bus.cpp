/*
 * Passes each call on to AudioSystem with the stored path, which is looked up anew every time, so
 * volume and mute live there and copies agree.
 */
#include "engine/audio/Bus.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

bool Bus::IsValid() const {
    return AudioSystem::HasBus(path_);
}
void Bus::SetMute(bool muted) {
    AudioSystem::SetBusMute(path_, muted);
}
bool Bus::GetMute() const {
    return AudioSystem::GetBusMute(path_);
}
void Bus::SetVolume(float volume) {
    AudioSystem::SetBusVolume(path_, volume);
}
float Bus::GetVolume() const {
    return AudioSystem::GetBusVolume(path_);
}
void Bus::StopAllEvents(StopMode mode) {
    AudioSystem::StopAllEvents(path_, mode);
}

}  // namespace engine
