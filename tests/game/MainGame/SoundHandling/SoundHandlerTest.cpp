/*
 * Tests the sound handler against a recording audio backend: which files play, which buses are
 * muted and what is saved. A run begins with NewRun, which prepares the session, and Start, which
 * wakes the handler and begins the story music; changes to the sound list belong between the two.
 * Audio time and engine time are moved separately, so fades and timed starts can be checked apart.
 * Saved settings outlive a run, which is how the tests play a restart.
 */
#include "game/MainGame/SoundHandling/SoundHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/MainGame/SoundHandling/SettingAndProfileConfigHolder.h"
#include "tests/game/MainGame/SoundHandling/SoundSession.h"

namespace game {
namespace {

using sound_test::SoundSession;

const std::string kMetaMusic = SoundSession::FileOf("event:/Music/MetaBackgroundMusic");
const std::string kCoreMusic = SoundSession::FileOf("event:/Music/CoreBackgroundMusic");
const std::string kRevealMusic = SoundSession::FileOf("event:/Music/Reveal_Music");

class SoundHandlerTest : public sound_test::SoundRunsTest {
protected:
    // A muted bus keeps its sounds running at volume 0, so what is heard is
    // what plays on a bus that is not muted.
    std::vector<std::string> Playing() { return session->PlayingFiles(); }
    // Moves only the audio system on by a second. Fades end, but delays that run on the engine's
    // frames do not advance.
    void FinishFades() { engine::AudioSystem::Update(1.0f); }
};

TEST_F(SoundHandlerTest, CleanDeviceStartsWithEverythingOnSavedAndTheStoryMusic) {
    SoundHandler& sound = NewRun().Start();
    EXPECT_EQ(Saved(), (SettingAndProfileConfig{}));  // 1, 1, 1, 0, 0
    EXPECT_EQ(Saved().isMusicOn, 1);
    EXPECT_FALSE(sound.musicBus().GetMute());
    EXPECT_FALSE(sound.sfxBus().GetMute());
    EXPECT_EQ(Playing(), std::vector<std::string>{kMetaMusic});
    EXPECT_TRUE(sound.IsLoaded());
}

TEST_F(SoundHandlerTest, SwitchesSurviveARestartAndMuteTheirBuses) {
    SoundHandler& first = NewRun().Start();
    // The first argument of both switches mutes: true turns the sound off and is saved as 0.
    first.SetMusicBus(true, true);
    first.SetSFXBus(true, false);
    EXPECT_TRUE(first.musicBus().GetMute());
    EXPECT_TRUE(first.sfxBus().GetMute());
    // Stopped music fades out first and would still be listed as playing without this.
    FinishFades();
    EXPECT_TRUE(Playing().empty());  // every music event stopped
    EXPECT_EQ(Saved().isMusicOn, 0);
    EXPECT_EQ(Saved().isSfxOn, 0);

    SoundHandler& second = NewRun().Start();
    EXPECT_EQ(second.IsMusicOn(), 0);
    EXPECT_EQ(second.IsSfxOn(), 0);
    EXPECT_TRUE(second.musicBus().GetMute());
    EXPECT_TRUE(second.sfxBus().GetMute());

    second.SetMusicBus(false, false);
    EXPECT_FALSE(second.musicBus().GetMute());
    // Unmuting starts the story music again, since muting had stopped it and not just silenced it.
    EXPECT_EQ(Playing(), std::vector<std::string>{kMetaMusic});
    second.SetSFXBus(false, false);
    EXPECT_FALSE(second.sfxBus().GetMute());

    // The third run shows that switching back on is saved too, not only switching off.
    SoundHandler& third = NewRun().Start();
    EXPECT_EQ(third.IsMusicOn(), 1);
    EXPECT_EQ(third.IsSfxOn(), 1);
    EXPECT_FALSE(third.musicBus().GetMute());
}

TEST_F(SoundHandlerTest, EffectsSwitchStopsOnlyEffects) {
    SoundHandler& sound = NewRun().Start();
    // A looping effect is needed here, as it would go on playing if the switch did not stop it.
    sound.PlaySound(SoundType::WaterLoop);
    sound.SetSFXBus(true, false);
    EXPECT_EQ(Playing(), std::vector<std::string>{kMetaMusic});
    EXPECT_FALSE(sound.musicBus().GetMute());
}

TEST_F(SoundHandlerTest, StoredValueOtherThanOneCountsAsOffAndIsRewritten) {
    // The 2 is neither on nor off. It is read as off, and the start writes it back as 0.
    engine::Prefs::SetString("SettingAndProfileConfig",
                             R"({"isMusicOn":2,"isSfxOn":1,"isNotificationOn":0,"rateUsClickedPrefs":3})");
    SoundHandler& sound = NewRun().Start();
    EXPECT_TRUE(sound.musicBus().GetMute());
    EXPECT_EQ(Saved().isMusicOn, 0);
    EXPECT_EQ(Saved().isNotificationOn, 0);  // the rest is kept as it was
    EXPECT_EQ(Saved().rateUsClickedPrefs, 3);
}

TEST_F(SoundHandlerTest, DamagedSaveIsLoggedAndReplacedByDefaults) {
    // Text where a number belongs makes the whole record unreadable, so all members fall back to
    // their defaults and not just this one.
    engine::Prefs::SetString("SettingAndProfileConfig", R"({"isMusicOn":"loud"})");
    engine::LogCapture log;
    NewRun().Start();
    // At least one error is asked for, so further messages about the same damage do not break the
    // test.
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(Saved(), (SettingAndProfileConfig{}));
}

TEST_F(SoundHandlerTest, EveryTypePlaysItsEvent) {
    SoundHandler& sound = NewRun().Start();
    for (const SoundTypeEntry& entry : kSoundTypes) {
        if (entry.type == SoundType::None) continue;
        SCOPED_TRACE(std::string(entry.name));
        // These three types have their events under Music, the rest under SFX. The event's name is
        // the type's name, so a new type needs an event of the same name, and a new music type has
        // to be added here.
        bool music = entry.type == SoundType::CoreBackgroundMusic ||
                     entry.type == SoundType::MetaBackgroundMusic || entry.type == SoundType::Reveal_Music;
        std::string event = std::string(music ? "event:/Music/" : "event:/SFX/") + std::string(entry.name);
        // Reset for each type, so an answer from the round before cannot count. The check right
        // after the call also demands that the answer comes before PlaySound returns.
        bool answered = false;
        sound.PlaySound(entry.type, [&](bool found) { answered = found; });
        EXPECT_TRUE(answered);
        EXPECT_EQ(session->LastPlayedFile(), SoundSession::FileOf(event));
    }
}

TEST_F(SoundHandlerTest, TypeWithoutSoundAnswersFalseFirstAndPlaysNothingQuietly) {
    NewRun();
    // The sound is removed before Start, so that the handler wakes without it.
    std::erase_if(session->handler()._soundSOs,
                  [](const SoundSO& s) { return s.soundType == SoundType::Reward; });
    SoundHandler& sound = session->Start();
    // Counted after Start, which has already played the story music.
    int playsBefore = session->backend->CountOf(engine::AudioCall::Kind::Play);
    engine::LogCapture log;

    std::vector<std::string> heard;
    sound.PlaySound(SoundType::Reward, [&](bool found) { heard.push_back(found ? "found" : "none"); });
    sound.PlaySound(SoundType::None, [&](bool found) { heard.push_back(found ? "found" : "none"); });
    EXPECT_EQ(heard, (std::vector<std::string>{"none", "none"}));
    EXPECT_EQ(session->backend->CountOf(engine::AudioCall::Kind::Play), playsBefore);
    EXPECT_TRUE(log.Entries().empty());

    // The answer comes before the sound starts.
    int playsWhenAnswered = -1;
    // The callback notes the number of plays at the moment it is called. It must equal the number
    // before, and the one play is added only after the answer.
    sound.PlaySound(SoundType::Popup, [&](bool) {
        playsWhenAnswered = session->backend->CountOf(engine::AudioCall::Kind::Play);
    });
    EXPECT_EQ(playsWhenAnswered, playsBefore);
    EXPECT_EQ(session->backend->CountOf(engine::AudioCall::Kind::Play), playsBefore + 1);

    // Unlike playing, stopping a type without a sound is logged as an error.
    sound.StopSound(SoundType::Reward);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "No Sound Type Found Please Create SO and Event For Reward"));
}

TEST_F(SoundHandlerTest, PlayingATypeAgainRestartsItsOneInstanceAndStopCutsIt) {
    SoundHandler& sound = NewRun().Start();
    sound.PlaySound(SoundType::WaterLoop);
    sound.PlaySound(SoundType::WaterLoop);
    const std::string water = SoundSession::FileOf("event:/SFX/WaterLoop");
    std::vector<std::string> playing = Playing();
    // The second call restarts the running instance; a second instance would give a count of 2.
    EXPECT_EQ(std::count(playing.begin(), playing.end(), water), 1);
    sound.StopSound(SoundType::WaterLoop);
    playing = Playing();
    // No audio time has passed since the stop, so a fade would still show the file here.
    EXPECT_EQ(std::count(playing.begin(), playing.end(), water), 0);  // at once, no fade
}

// A level with its own tier plays that tier, as 5 plays Merge_5Tier. Levels above 8, and also 0
// and negative ones, play the highest tier.
TEST_F(SoundHandlerTest, MergeSoundByLevel) {
    SoundHandler& sound = NewRun().Start();
    struct Case {
        int level;
        const char* event;
    } cases[] = {
        {1, "event:/SFX/Merge_1Tier"},  {2, "event:/SFX/Merge_2Tier"}, {5, "event:/SFX/Merge_5Tier"},
        {8, "event:/SFX/Merge_8Tier"},  {9, "event:/SFX/Merge_8Tier"}, {0, "event:/SFX/Merge_8Tier"},
        {-3, "event:/SFX/Merge_8Tier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        sound.PlayMergeSound(c.level);
        EXPECT_EQ(session->LastPlayedFile(), SoundSession::FileOf(c.event));
    }
}

TEST_F(SoundHandlerTest, BoardMusicFollowsTheStoryMusicAfterATenthOfASecond) {
    SoundHandler& sound = NewRun().Start();
    sound.PlayCoreBackgroundMusic();
    session->engine().RunFrames(3);  // 0.05 s
    // This ends the fade of the story music, but the delay runs on engine time and only 0.05 s of
    // it have passed, so for now nothing plays.
    FinishFades();
    EXPECT_TRUE(Playing().empty());
    // Together 0.15 s have passed, which is beyond the tenth of a second.
    session->engine().Advance(0.1);
    EXPECT_EQ(Playing(), std::vector<std::string>{kCoreMusic});

    // Going back has no such delay: no engine time passes here, and the story music is already
    // playing once the fade is over.
    sound.PlayMetaMusic();
    FinishFades();
    EXPECT_EQ(Playing(), std::vector<std::string>{kMetaMusic});
}

TEST_F(SoundHandlerTest, StoryMusicAfterARevealFadesTheRevealMusic) {
    SoundHandler& sound = NewRun().Start();
    sound.PlaySound(SoundType::Reveal_Music);
    // The reveal music is still playing at this point; after the fade only the story music may be
    // left.
    sound.PlayMetaMusicFromReveal();
    FinishFades();
    EXPECT_EQ(Playing(), std::vector<std::string>{kMetaMusic});
}

TEST_F(SoundHandlerTest, SettingsAccessorsSaveAtOnce) {
    SoundHandler& sound = NewRun().Start();
    sound.SetIsNotificationOn(false);
    EXPECT_EQ(Saved().isNotificationOn, 0);
    EXPECT_FALSE(sound.IsNotificationOn());
    sound.SetRateUsClickedPrefs(2);
    EXPECT_EQ(Saved().rateUsClickedPrefs, 2);
    sound.SetIsNotificationOn(true);
    EXPECT_EQ(Saved().isNotificationOn, 1);

    // The saved record is overwritten between two runs, so the next start has to read a value that
    // no switch writes.
    engine::Prefs::SetString("SettingAndProfileConfig", R"({"isNotificationOn":7})");
    EXPECT_FALSE(NewRun().Start().IsNotificationOn());  // only 1 counts as on
}

TEST_F(SoundHandlerTest, TwoSoundsOfOneTypeAreAContentError) {
    NewRun();
    std::vector<SoundSO>& sounds = session->handler()._soundSOs;
    // A copy of the first sound gives two entries of one type. The handler could not tell which to
    // play, so Start refuses the list.
    sounds.push_back(sounds.front());
    EXPECT_THROW(session->Start(), engine::ContentError);
}

TEST_F(SoundHandlerTest, AGoneHandlerLeavesNoSoundPlaying) {
    SoundHandler& sound = NewRun().Start();
    sound.PlaySound(SoundType::WaterLoop);
    // The handler is destroyed at once, and the reference must not be used after this line. Both
    // the looping effect and the story music have to stop with it.
    engine::DestroyImmediate(sound.gameObject());
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(SoundHandler::Instance(), nullptr);
}

}  // namespace
}  // namespace game
