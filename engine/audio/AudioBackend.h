#pragma once
#include <string>

namespace engine {

/// The device side of the sound system: loads sound files and plays them on
/// voices. AudioSystem owns the one backend of a run (shared with a test that
/// wants to read it) and does all the bookkeeping; a backend only does what it
/// is told. Fades are driven by AudioSystem through SetVolume, so a backend
/// never needs a clock. Main thread only.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// A handle above 0 for the sound in the file, or 0 when it cannot be read.
    virtual int Load(const std::string& path) = 0;
    /// Starts a sound from its beginning; volume 0..1. Returns a voice id above
    /// 0, never reused within a run, or 0 when nothing could be started.
    virtual int Play(int sound, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;  // at once; a voice that has ended is ignored
    virtual void SetVolume(int voice, float volume) = 0;
    /// False once the voice was stopped or a sound without loop reached its end.
    virtual bool IsPlaying(int voice) const = 0;
};

}  // namespace engine
