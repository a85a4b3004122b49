#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// One call made to a RecordingBackend, in the order it came.
struct AudioCall {
    enum class Kind { Load, Play, Stop, SetVolume };
    Kind kind = Kind::Load;
    std::string file;     // Load: the path asked for
    int sound = 0;        // Load: the handle given (0 = failed); Play: the sound played
    int voice = 0;        // Play: the voice given; Stop, SetVolume: the voice meant
    float volume = 0.0f;  // Play, SetVolume
    bool loop = false;    // Play
};

/// A backend that plays nothing and writes down every call, for headless runs
/// and tests. A file loads when it exists on disk (its bytes are not read), so
/// a missing file behaves as with the real device. A voice plays until it is
/// stopped or a test ends it with Finish, standing in for a sound's length.
class RecordingBackend final : public AudioBackend {
public:
    int Load(const std::string& path) override;
    int Play(int sound, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

    void Finish(int voice);  // the sound reached its end by itself

    const std::vector<AudioCall>& Calls() const { return calls_; }
    std::vector<AudioCall> CallsOf(AudioCall::Kind kind) const;
    int CountOf(AudioCall::Kind kind) const { return static_cast<int>(CallsOf(kind).size()); }
    std::vector<int> PlayingVoices() const;
    float VolumeOf(int voice) const;  // the latest volume the voice was given; 0 when unknown
    std::string FileOf(int sound) const;
    void ClearCalls() { calls_.clear(); }

private:
    struct Voice {
        int sound = 0;
        float volume = 0.0f;
        bool playing = false;
    };
    std::vector<AudioCall> calls_;
    std::vector<std::string> files_;  // index = sound handle - 1
    std::map<int, Voice> voices_;
    int nextVoice_ = 1;
};

}  // namespace engine
