/*
 * Keeps one playable sound per type and applies the player's sound settings. Awake copies the
 * authored list into a map, and playing and stopping look the type up there. Settings changes go
 * into the shared record and are saved at once; the two switches also act on their audio bus.
 * Awake's order matters: the sounds, the record and the buses must be in place before the switches
 * are applied, because unmuting already starts music.
 */
#include "game/MainGame/SoundHandling/SoundHandler.h"

#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "game/MainGame/SoundHandling/SettingAndProfileConfigHolder.h"

namespace game {

void SoundHandler::Awake() {
    Manager<SoundHandler>::Awake();
    // An instance that did not become the registered one stops here with an empty map, and
    // OnDestroy likewise releases nothing for it.
    if (!IsRegisteredInstance()) return;

    for (const SoundSO& authored : _soundSOs) {
        if (_soundDict.count(authored.soundType) > 0) {
            throw engine::ContentError(gameObject().name() + "/SoundHandler", "_soundSOs",
                                       "has " + SoundTypeName(authored.soundType) + " twice");
        }
        // Init runs on the map's own copy, so the playable instance belongs to the map; the entry
        // in _soundSOs does not get one.
        SoundSO& sound = _soundDict.emplace(authored.soundType, authored).first->second;
        sound.Init();
    }

    settingAndProfileConfig = SettingAndProfileConfigHolder::Get();

    _musicBus = engine::AudioSystem::GetBus(MUSIC_BUS_PATH);
    _sfxBus = engine::AudioSystem::GetBus(SFX_BUS_PATH);
    // Only 1 counts as on. A stored 2 gives isMuted true, and the switch then rewrites the record
    // to 0 and saves it.
    SetMusicBus(settingAndProfileConfig->isMusicOn != 1, false);
    SetSFXBus(settingAndProfileConfig->isSfxOn != 1, false);

    PlayMetaMusic();
    OnLoadingDone();
}

void SoundHandler::OnDestroy() {
    // A registered handler owns its instances; a looping one would otherwise
    // play on with nobody left to stop it.
    if (IsRegisteredInstance()) {
        for (auto& [type, sound] : _soundDict)
            sound.Release();
    }
    Manager<SoundHandler>::OnDestroy();
}

void SoundHandler::PlaySound(SoundType type, const std::function<void(bool)>& soundPlayResponse) {
    SoundSO* sound = Find(type);
    // If the response throws, nothing is played; SoundClipPlayer relies on this to report a type
    // without a sound.
    if (soundPlayResponse) soundPlayResponse(sound != nullptr);
    // The response may have changed the sounds: look again.
    if (SoundSO* again = Find(type)) again->Play();
}

void SoundHandler::StopSound(SoundType type) {
    SoundSO* sound = Find(type);
    if (sound == nullptr) {
        engine::Log::Error(kNoSoundMessage + SoundTypeName(type));
        return;
    }
    sound->Stop(false);
}

void SoundHandler::PlayMergeSound(int levelNumber) {
    if (levelNumber < 1 || levelNumber > 8) {
        PlaySound(SoundType::Merge_8Tier);
        return;
    }
    // Relies on the eight merge types having consecutive numbers: level 3 gives 7 + 3 - 1 = 9,
    // which is Merge_3Tier.
    PlaySound(static_cast<SoundType>(static_cast<int>(SoundType::Merge_1Tier) + levelNumber - 1));
}

void SoundHandler::PlayMetaMusic() {
    StopWithFade(_coreBackgroundSoundType);
    PlayIfRegistered(_metaBackgroundSoundType);
}

void SoundHandler::PlayMetaMusicFromReveal() {
    StopWithFade(_revealBGMusicSondType);
    PlayIfRegistered(_metaBackgroundSoundType);
}

void SoundHandler::PlayCoreBackgroundMusic() {
    StartCoroutine(CoreBackgroundMusicRoutine());
}

engine::Routine SoundHandler::CoreBackgroundMusicRoutine() {
    StopWithFade(_metaBackgroundSoundType);
    // The wait counts from the request to fade, so the board music starts after 0.1 s whether or
    // not the fade has ended.
    co_await engine::WaitSeconds(0.1f);
    PlayIfRegistered(_coreBackgroundSoundType);
}

void SoundHandler::SetMusicBus(bool isMuted, bool isAllowFadeOut) {
    // Saved only when it changes: a start that changes nothing writes nothing.
    int on = isMuted ? 0 : 1;
    if (Record().isMusicOn != on) {
        Record().isMusicOn = on;
        SaveData();
    }
    // From here on the work is done even when the record did not change; that is how Awake applies
    // a stored setting to the bus.
    if (isMuted) {
        StopAllEvents(_musicBus, isAllowFadeOut);
    } else {
        PlayMetaMusic();
    }
    _musicBus.SetMute(isMuted);
}

void SoundHandler::SetSFXBus(bool isMuted, bool isAllowFadeOut) {
    int on = isMuted ? 0 : 1;
    if (Record().isSfxOn != on) {
        Record().isSfxOn = on;
        SaveData();
    }
    // Unlike the music switch, unmuting restarts nothing: effects cut here stay stopped until they
    // are played again.
    if (isMuted) StopAllEvents(_sfxBus, isAllowFadeOut);
    _sfxBus.SetMute(isMuted);
}

void SoundHandler::StopAllEvents(engine::Bus bus, bool isAllowFadeOut) {
    bus.StopAllEvents(isAllowFadeOut ? engine::StopMode::AllowFadeout : engine::StopMode::Immediate);
}

// Stores the value only. The bus and the playing music are left as they are; SetMusicBus is the
// call that changes what is heard.
void SoundHandler::SetIsMusicOn(int value) {
    Record().isMusicOn = value;
    SaveData();
}

void SoundHandler::SetIsSfxOn(int value) {
    Record().isSfxOn = value;
    SaveData();
}

void SoundHandler::SetIsNotificationOn(bool value) {
    Record().isNotificationOn = value ? 1 : 0;
    SaveData();
}

void SoundHandler::SetRateUsClickedPrefs(int value) {
    Record().rateUsClickedPrefs = value;
    SaveData();
}

void SoundHandler::SaveData() {
    SettingAndProfileConfigHolder::Save();
}

SettingAndProfileConfig& SoundHandler::Record() const {
    // Before this manager wakes the field is empty; the holder keeps the one record alive.
    if (settingAndProfileConfig != nullptr) return *settingAndProfileConfig;
    return *SettingAndProfileConfigHolder::Get();
}

SoundSO* SoundHandler::Find(SoundType type) {
    // The pointer stays good while other types are added, since map entries do not move; it is
    // null for a type without a sound.
    auto found = _soundDict.find(type);
    return found == _soundDict.end() ? nullptr : &found->second;
}

void SoundHandler::StopWithFade(SoundType type) {
    if (SoundSO* sound = Find(type)) sound->Stop(true);
}

void SoundHandler::PlayIfRegistered(SoundType type) {
    if (SoundSO* sound = Find(type)) sound->Play();
}

}  // namespace game
