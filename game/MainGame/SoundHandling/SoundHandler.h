#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/Bus.h"
#include "engine/core/Routine.h"
#include "game/MainGame/DataManagement/Records/SettingAndProfileConfig.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/SoundHandling/SoundSO.h"
#include "game/MainGame/SoundHandling/SoundType.h"

namespace game {

/// Plays every sound of the game by its SoundType, switches the music between
/// the story side, the board and the reveal, and mutes the music and effects
/// buses from the player's settings, which it also reads and writes for the
/// settings screen and the rate-us prompt. One persistent manager for the
/// whole run, reached through SoundHandler::Instance(); its sounds are set by
/// the scene builder (from content/Sound/SoundSO.json) before it wakes.
class SoundHandler final : public Manager<SoundHandler> {
public:
    static constexpr const char* MUSIC_BUS_PATH = "bus:/Music";
    static constexpr const char* SFX_BUS_PATH = "bus:/SFX";
    static constexpr const char* kNoSoundMessage = "No Sound Type Found Please Create SO and Event For ";

    std::vector<SoundSO> _soundSOs;  // every sound of the game; one per type
    SoundType _metaBackgroundSoundType = SoundType::MetaBackgroundMusic;  // music of the story side
    SoundType _coreBackgroundSoundType = SoundType::CoreBackgroundMusic;  // music of the board
    SoundType _revealBGMusicSondType = SoundType::Reveal_Music;           // music during a reveal
    /// The run's one settings record, shared with the notification manager;
    /// taken when this manager wakes.
    std::shared_ptr<SettingAndProfileConfig> settingAndProfileConfig;

    /// Tells soundPlayResponse (when given) whether the type has a sound,
    /// then plays it. A type without one plays nothing, quietly.
    void PlaySound(SoundType type, const std::function<void(bool)>& soundPlayResponse = nullptr);
    void StopSound(SoundType type);  // at once; logs a type without a sound
    /// Merge_1Tier .. Merge_8Tier for levels 1 to 8; Merge_8Tier for any other level.
    void PlayMergeSound(int levelNumber);
    void PlayMetaMusic();            // fades the board music out, starts the story music
    void PlayMetaMusicFromReveal();  // fades the reveal music out, starts the story music
    /// Fades the story music out and starts the board music 0.1 s (game time) later.
    void PlayCoreBackgroundMusic();

    /// The music switch of the settings: stores it and saves, then stops every
    /// music event (muted) or starts the story music (unmuted), then sets the bus's mute.
    void SetMusicBus(bool isMuted, bool isAllowFadeOut);
    /// The effects switch: stores it and saves, stops every effect when muted, sets the bus's mute.
    void SetSFXBus(bool isMuted, bool isAllowFadeOut);
    void StopAllEvents(engine::Bus bus, bool isAllowFadeOut);

    // The settings; each setter stores into the shared record and saves it at once.
    int IsMusicOn() const { return Record().isMusicOn; }
    void SetIsMusicOn(int value);
    int IsSfxOn() const { return Record().isSfxOn; }
    void SetIsSfxOn(int value);
    bool IsNotificationOn() const { return Record().isNotificationOn == 1; }
    void SetIsNotificationOn(bool value);
    int RateUsClickedPrefs() const { return Record().rateUsClickedPrefs; }
    void SetRateUsClickedPrefs(int value);
    void SaveData();  // writes the whole record through the global saving manager

    bool HasSound(SoundType type) const { return _soundDict.count(type) > 0; }
    const engine::Bus& musicBus() const { return _musicBus; }
    const engine::Bus& sfxBus() const { return _sfxBus; }

protected:
    /// Registers, makes an instance of every sound (a type given twice throws
    /// engine::ContentError), takes the settings record, applies both switches
    /// without fade (which saves the record), starts the story music and
    /// reports its loading done.
    void Awake() override;
    void OnDestroy() override;  // cuts and lets go of every instance

private:
    SettingAndProfileConfig& Record() const;  // the shared record, taken on first use
    SoundSO* Find(SoundType type);
    void StopWithFade(SoundType type);  // when the type has a sound
    void PlayIfRegistered(SoundType type);
    engine::Routine CoreBackgroundMusicRoutine();

    std::map<SoundType, SoundSO> _soundDict;  // built when this manager wakes
    engine::Bus _musicBus;
    engine::Bus _sfxBus;
};

}  // namespace game
