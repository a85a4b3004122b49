/*
 * Hands each call to AudioSystem with the stored id, so no sound state is kept here.
 */
#include "engine/audio/EventInstance.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

bool EventInstance::IsValid() const {
    return AudioSystem::IsValid(id_);
}
void EventInstance::Start() {
    AudioSystem::Start(id_);
}
void EventInstance::Stop(StopMode mode) {
    AudioSystem::Stop(id_, mode);
}
bool EventInstance::IsPlaying() const {
    return AudioSystem::IsPlaying(id_);
}
void EventInstance::SetVolume(float volume) {
    AudioSystem::SetVolume(id_, volume);
}
float EventInstance::GetVolume() const {
    return AudioSystem::GetVolume(id_);
}

void EventInstance::Release() {
    AudioSystem::Release(id_);
    // Clears this handle only; copies keep the id, but AudioSystem no longer finds a released
    // instance under it.
    id_ = 0;
}

}  // namespace engine
