/*
 * Turns sound handles and voice numbers into SDL_mixer chunks and channels. Load stores a chunk,
 * Play starts it on a free channel and notes the new voice in channelVoice_, and later calls find
 * the channel through that table. Voice numbers are not reused, so once a channel passes to
 * another sound the old voice is no longer found and cannot disturb the new one.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

// Clamps, then rounds to the nearest step of the mixer's 0 to 128 scale: 0.3 gives 38.4 + 0.5, cut
// to 38.
int MixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

SdlMixerBackend::SdlMixerBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("audio: no audio device, sound is off: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Error(std::string("audio: no audio device, sound is off: ") + Mix_GetError());
        // The subsystem is released here because the destructor returns early while open_ is
        // false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    int channels = Mix_AllocateChannels(kChannels);
    channelVoice_.assign(channels, 0);
}

SdlMixerBackend::~SdlMixerBackend() {
    // Order matters: channels halt before their chunks are freed, and chunks are freed before the
    // mixer closes.
    if (open_) Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks_) {
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
    if (!open_) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerBackend::Load(const std::string& path) {
    if (!open_) {
        // Silent, but a missing file must still be told apart from a present one.
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) return 0;
        // The null entry keeps handles counting up as with a device. Play returns before reading
        // it while open_ is false.
        chunks_.push_back(nullptr);
        return static_cast<int>(chunks_.size());
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) return 0;
    chunks_.push_back(chunk);
    return static_cast<int>(chunks_.size());
}

int SdlMixerBackend::Play(int sound, float volume, bool loop) {
    if (!open_ || sound <= 0 || sound > static_cast<int>(chunks_.size())) return 0;
    Mix_Chunk* chunk = chunks_[sound - 1];
    // Held so the mixer cannot run between starting the channel and setting
    // its volume: the first few milliseconds would play at the old volume.
    SDL_LockAudio();
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy: grow once rather than drop the sound.
        int channels = Mix_AllocateChannels(static_cast<int>(channelVoice_.size()) * 2);
        // The table must cover the new channels before it is indexed below; the first growth asks
        // for 64 in place of 32.
        channelVoice_.resize(channels, 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0) {
        SDL_UnlockAudio();
        return 0;
    }
    Mix_Volume(channel, MixVolume(volume));
    SDL_UnlockAudio();
    int voice = nextVoice_++;
    channelVoice_[channel] = voice;
    return voice;
}

int SdlMixerBackend::ChannelOf(int voice) const {
    // 0 marks a channel without a voice, so searching for it would match an idle channel.
    if (voice <= 0) return -1;
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

void SdlMixerBackend::Stop(int voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[channel] = 0;
}

void SdlMixerBackend::SetVolume(int voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

// A voice that ended by itself keeps its table slot until the channel is reused, so the mixer must
// be asked as well.
bool SdlMixerBackend::IsPlaying(int voice) const {
    int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace engine
