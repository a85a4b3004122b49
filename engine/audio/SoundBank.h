#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One named event of the sound bank: what it plays and where it goes.
struct SoundBankEvent {
    std::string name;            // "event:/SFX/Merge_1Tier"; unique in the bank
    std::filesystem::path file;  // the sound file, resolved against the content folder
    std::string bus;             // "bus:/Music" or "bus:/SFX"; by default from the name
    bool loop = false;
    float volume = 1.0f;  // 0..1
};

/// The authored list of sound events, read from content/Sound/SoundBank.json:
/// {"events":[{"name":"event:/SFX/Merge_1Tier","file":"Sound/merge_1.wav",
///   "bus":"bus:/SFX","loop":false,"volume":1.0}, ...]}
/// "bus", "loop" and "volume" may be left out; an event under "event:/Music/"
/// goes to "bus:/Music", any other to "bus:/SFX". Handed to AudioSystem::Init.
struct SoundBank {
    std::string name;  // the bank file, for messages
    std::vector<SoundBankEvent> events;

    static constexpr std::string_view kDefaultFile = "Sound/SoundBank.json";

    /// Reads contentFolder/bankFile. A missing or malformed bank is bad
    /// content: throws std::runtime_error naming the bank file and the field.
    static SoundBank Load(const std::filesystem::path& contentFolder,
                          std::string_view bankFile = kDefaultFile);
    /// The same from text already read; files resolve against contentFolder.
    static SoundBank Parse(std::string_view text, std::string_view bankName,
                           const std::filesystem::path& contentFolder);
};

}  // namespace engine
