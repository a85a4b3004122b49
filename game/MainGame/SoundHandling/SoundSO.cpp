/*
 * Turns the sound list of a content file into SoundSO values and manages the playable instance of
 * each. LoadAll fills in only type and event reference; the instance is made later by
 * CheckRefrence, reused by each Play and given up by Release.
 */
#include "game/MainGame/SoundHandling/SoundSO.h"

#include <cstdint>
#include <set>
#include <string>

#include "engine/audio/AudioSystem.h"

namespace game {

void SoundSO::CheckRefrence() {
    Release();
    _eventInstance = engine::AudioSystem::CreateInstance(_eventRefrence);
}

void SoundSO::Play() {
    // This lets a sound be played again after Release, which leaves the instance invalid.
    if (!_eventInstance.IsValid()) CheckRefrence();
    _eventInstance.Start();
}

void SoundSO::Stop(bool isAllowFadeOut) {
    _eventInstance.Stop(isAllowFadeOut ? engine::StopMode::AllowFadeout : engine::StopMode::Immediate);
}

void SoundSO::Release() {
    if (!_eventInstance.IsValid()) return;
    _eventInstance.Stop(engine::StopMode::Immediate);
    _eventInstance.Release();
    // Emptying the handle makes a second Release return at its first check.
    _eventInstance = {};
}

std::vector<SoundSO> SoundSO::LoadAll(const engine::ContentFile& file) {
    const engine::json::Value& json = file.Json();
    // The tests run left to right, so at() is reached only for an object that has the key.
    if (!json.is_object() || !json.contains("sounds") || !json.at("sounds").is_array()) {
        throw engine::ContentError(file.Name(), "sounds", "must be a list");
    }
    const engine::json::Value& sounds = json.at("sounds");
    std::vector<SoundSO> loaded;
    std::set<SoundType> seen;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const engine::json::Value& entry = sounds[i];
        // Error path of the entry, counted from 0: a bad type in the second entry is reported at
        // "sounds[1].soundType".
        std::string at = "sounds[" + std::to_string(i) + "]";
        if (!entry.is_object()) throw engine::ContentError(file.Name(), at, "must be an object");
        if (!entry.contains("soundType") || !entry.at("soundType").is_number_integer()) {
            throw engine::ContentError(file.Name(), at + ".soundType", "must be a whole number");
        }
        std::optional<SoundType> type = SoundTypeFromNumber(entry.at("soundType").get<std::int32_t>());
        // Both halves are needed: 5 and 45 give no type at all, while -1 is a known value, None,
        // which cannot carry a sound.
        if (!type.has_value() || *type == SoundType::None) {
            throw engine::ContentError(file.Name(), at + ".soundType", "is not a sound type");
        }
        // SoundHandler keeps one sound per type and throws on a repeat as it wakes; checking here
        // names the file and entry instead.
        if (!seen.insert(*type).second) {
            throw engine::ContentError(file.Name(), at + ".soundType", "repeats " + SoundTypeName(*type));
        }
        if (!entry.contains("_eventRefrence") || !entry.at("_eventRefrence").is_string() ||
            entry.at("_eventRefrence").get<std::string>().empty()) {
            throw engine::ContentError(file.Name(), at + "._eventRefrence", "must name an event");
        }
        SoundSO sound;
        sound.soundType = *type;
        sound._eventRefrence = engine::EventReference(entry.at("_eventRefrence").get<std::string>());
        loaded.push_back(std::move(sound));
    }
    return loaded;
}

}  // namespace game
