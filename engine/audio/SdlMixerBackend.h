#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

/// Plays sounds through SDL2_mixer. Every sound, music included, is a chunk
/// played on a mixer channel, so several loops can overlap. Opens the audio
/// device when built and closes it when destroyed; one per run, owned by
/// AudioSystem. When no device can be opened it logs once and stays silent:
/// files are still checked, so a missing one is still reported.
class SdlMixerBackend final : public AudioBackend {
public:
    SdlMixerBackend();
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    bool IsOpen() const { return open_; }  // false: every Play is silent

    int Load(const std::string& path) override;
    int Play(int sound, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;

private:
    int ChannelOf(int voice) const;  // -1 once the channel went to another voice

    bool open_ = false;
    std::vector<Mix_Chunk*> chunks_;  // index = sound handle - 1; null when the device is closed
    std::vector<int> channelVoice_;   // the voice last started on each channel
    int nextVoice_ = 1;
};

}  // namespace engine
