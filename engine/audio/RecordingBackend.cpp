/*
 * Logs Load, Play, Stop and SetVolume in arrival order and keeps just enough state to answer as a
 * device would. Load hands out sound handles that Play checks, and Play hands out voice numbers
 * that the other voice methods look up. Stopped and finished voices stay in the map, so their last
 * volume can still be read.
 */
#include "engine/audio/RecordingBackend.h"

#include <filesystem>

namespace engine {

int RecordingBackend::Load(const std::string& path) {
    int sound = 0;
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        files_.push_back(path);
        // The handle is the size after the push, so the first file gets 1 and 0 stays free to mean
        // failure. Loading a path twice gives two handles.
        sound = static_cast<int>(files_.size());
    }
    calls_.push_back({AudioCall::Kind::Load, path, sound, 0, 0.0f, false});
    return sound;
}

int RecordingBackend::Play(int sound, float volume, bool loop) {
    int voice = 0;
    if (sound > 0 && sound <= static_cast<int>(files_.size())) {
        // A refused handle uses up no voice number, but the call is still logged below with voice
        // 0.
        voice = nextVoice_++;
        voices_[voice] = Voice{sound, volume, true};
    }
    calls_.push_back({AudioCall::Kind::Play, "", sound, voice, volume, loop});
    return voice;
}

void RecordingBackend::Stop(int voice) {
    calls_.push_back({AudioCall::Kind::Stop, "", 0, voice, 0.0f, false});
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.playing = false;
}

void RecordingBackend::SetVolume(int voice, float volume) {
    calls_.push_back({AudioCall::Kind::SetVolume, "", 0, voice, volume, false});
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = volume;
}

bool RecordingBackend::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.playing;
}

// Ends the voice as Stop does, but adds nothing to the log.
void RecordingBackend::Finish(int voice) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.playing = false;
}

std::vector<AudioCall> RecordingBackend::CallsOf(AudioCall::Kind kind) const {
    std::vector<AudioCall> found;
    for (const AudioCall& call : calls_) {
        if (call.kind == kind) found.push_back(call);
    }
    return found;
}

std::vector<int> RecordingBackend::PlayingVoices() const {
    std::vector<int> playing;
    // The map is ordered by voice number, so the result runs from the earliest started voice to
    // the latest.
    for (const auto& [voice, state] : voices_) {
        if (state.playing) playing.push_back(voice);
    }
    return playing;
}

float RecordingBackend::VolumeOf(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

std::string RecordingBackend::FileOf(int sound) const {
    if (sound <= 0 || sound > static_cast<int>(files_.size())) return "";
    return files_[sound - 1];
}

}  // namespace engine
