/*
 * Checks the sound system without making a sound, by running it on a backend that records each
 * call. The fixture loads a small bank of events, and the tests create instances, start and stop
 * them and move time on with Update. They then compare what the handles report with the plays,
 * voices and volumes that the backend saw. The system is global, so each fixture starts it with
 * Init and ends it with Shutdown. Fades, finished sounds and released instances are settled in
 * Update, so many checks come before and after such a call.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/RecordingBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using Kind = AudioCall::Kind;

// The last two events name the same file, which the fixture does not create. Merge is the one
// event with a bus of its own; the others leave it to the system to choose one.
const char* kBank = R"({"events":[
  {"name":"event:/Music/Main","file":"Sound/music.wav","loop":true,"volume":0.8},
  {"name":"event:/SFX/Merge","file":"Sound/merge.wav","bus":"bus:/SFX","volume":0.5},
  {"name":"event:/SFX/Coin","file":"Sound/coin.wav"},
  {"name":"event:/SFX/Missing","file":"Sound/missing.wav"},
  {"name":"event:/SFX/AlsoMissing","file":"Sound/missing.wav"}
]})";

/// A content folder with three sound files (their bytes are never read) and
/// the bank above, and the sound system running on a recording backend.
class AudioSystemTest : public ::testing::Test {
protected:
    AudioSystemTest() {
        static int made = 0;
        // The process id keeps parallel test runs apart, and the counter separates the fixtures
        // within one run.
        folder_ = std::filesystem::temp_directory_path() /
                  ("bloomvale-audio-" + std::to_string(getpid()) + "-" + std::to_string(made++));
        std::filesystem::create_directories(folder_ / "Sound");
        for (const char* name : {"music.wav", "merge.wav", "coin.wav"})
            std::ofstream(folder_ / "Sound" / name) << "x";
        AudioSystem::Init(backend, SoundBank::Parse(kBank, "Sound/SoundBank.json", folder_));
    }
    ~AudioSystemTest() override {
        // The system is shut down before the folder it was given is removed.
        AudioSystem::Shutdown();
        std::filesystem::remove_all(folder_);
    }

    // Gives a default call when nothing has been played, so a missing play shows up as a failed
    // comparison and not as a read past the end.
    AudioCall LastPlay() const {
        std::vector<AudioCall> plays = backend->CallsOf(Kind::Play);
        return plays.empty() ? AudioCall{} : plays.back();
    }

    // The fixture shares ownership of the backend, so its record can still be read after Shutdown.
    std::shared_ptr<RecordingBackend> backend = std::make_shared<RecordingBackend>();
    std::filesystem::path folder_;
};

TEST_F(AudioSystemTest, StartPlaysTheEventsFileWithItsVolumeAndLoop) {
    EventInstance merge = AudioSystem::CreateInstance("event:/SFX/Merge");
    ASSERT_TRUE(merge.IsValid());
    EXPECT_FALSE(merge.IsPlaying());
    // Creating an instance plays nothing; the backend is first asked at Start.
    EXPECT_EQ(backend->CountOf(Kind::Play), 0);

    merge.Start();
    AudioCall play = LastPlay();
    EXPECT_EQ(backend->FileOf(play.sound), (folder_ / "Sound/merge.wav").string());
    EXPECT_FLOAT_EQ(play.volume, 0.5f);
    EXPECT_FALSE(play.loop);
    EXPECT_TRUE(merge.IsPlaying());

    AudioSystem::CreateInstance("event:/Music/Main").Start();
    EXPECT_TRUE(LastPlay().loop);
    // One load for merge.wav and one for music.wav.
    EXPECT_EQ(backend->CountOf(Kind::Load), 2);  // each file once, when first needed
}

TEST_F(AudioSystemTest, StartOnAPlayingInstanceRestartsIt) {
    EventInstance merge = AudioSystem::CreateInstance("event:/SFX/Merge");
    merge.Start();
    int first = LastPlay().voice;
    merge.Start();
    int second = LastPlay().voice;

    EXPECT_NE(first, second);
    // The restart takes a new voice and ends the old one, so the two never sound together. The
    // file stays loaded, hence the single load.
    EXPECT_EQ(backend->PlayingVoices(), std::vector<int>{second});
    EXPECT_EQ(backend->CountOf(Kind::Load), 1);
    EXPECT_TRUE(merge.IsPlaying());
}

TEST_F(AudioSystemTest, VolumeIsEventTimesInstanceTimesBusAndZeroWhenMuted) {
    struct Case {
        float instance, bus;
        bool muted;
        // The event's own volume is 0.5. With 0.5 on the instance and 1 on the bus that makes
        // 0.25. In the last case 2 and 3 each count as 1, which leaves 0.5, where unclamped values
        // would give 3.
        float expected;
    } cases[] = {
        {1.0f, 1.0f, false, 0.5f}, {0.5f, 1.0f, false, 0.25f}, {1.0f, 0.5f, false, 0.25f},
        {0.5f, 0.5f, true, 0.0f},  {2.0f, 3.0f, false, 0.5f},  // both clamp to 1
    };
    Bus sfx = AudioSystem::GetBus("bus:/SFX");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The bus keeps its settings from one case to the next, so each case sets both of them.
        sfx.SetVolume(c.bus);
        sfx.SetMute(c.muted);
        EventInstance merge = AudioSystem::CreateInstance("event:/SFX/Merge");
        merge.SetVolume(c.instance);
        merge.Start();
        EXPECT_FLOAT_EQ(LastPlay().volume, c.expected);
        merge.Release();
    }
}

TEST_F(AudioSystemTest, AMutedBusKeepsPlayingSilentlyAndUnmutingBringsTheSoundBack) {
    Bus music = AudioSystem::GetBus("bus:/Music");
    EventInstance main = AudioSystem::CreateInstance("event:/Music/Main");
    main.Start();
    int voice = LastPlay().voice;

    music.SetMute(true);
    EXPECT_TRUE(music.GetMute());
    // Muting reaches a voice that is already playing at once, without an Update.
    EXPECT_FLOAT_EQ(backend->VolumeOf(voice), 0.0f);
    EXPECT_TRUE(main.IsPlaying());

    main.Start();  // started while muted: played, at 0
    // The restart runs on a new voice, so the number has to be read again before the unmute is
    // checked.
    voice = LastPlay().voice;
    EXPECT_FLOAT_EQ(LastPlay().volume, 0.0f);

    music.SetMute(false);
    // Back to the event's own 0.8, as the instance and the bus are both at full volume.
    EXPECT_FLOAT_EQ(backend->VolumeOf(voice), 0.8f);
}

TEST_F(AudioSystemTest, StopAllWithFadeoutStopsEveryInstanceOfTheBusAfterTheFade) {
    EventInstance merge = AudioSystem::CreateInstance("event:/SFX/Merge");
    merge.Start();
    int mergeVoice = LastPlay().voice;
    // A one-shot hands out no handle, and Coin names no bus in the bank, yet the stop on the SFX
    // bus below must reach it.
    AudioSystem::PlayOneShot("event:/SFX/Coin");
    int coinVoice = LastPlay().voice;
    EventInstance main = AudioSystem::CreateInstance("event:/Music/Main");
    main.Start();

    AudioSystem::GetBus("bus:/SFX").StopAllEvents(StopMode::AllowFadeout);
    AudioSystem::Update(AudioSystem::kFadeOutSeconds / 2);
    EXPECT_TRUE(merge.IsPlaying());
    EXPECT_TRUE(backend->IsPlaying(coinVoice));
    // Merge plays at 0.5, so half of the fade leaves 0.25.
    EXPECT_FLOAT_EQ(backend->VolumeOf(mergeVoice), 0.25f);  // half way down

    // The extra hundredth of a second carries the fade past its end whatever the rounding of the
    // two halves.
    AudioSystem::Update(AudioSystem::kFadeOutSeconds / 2 + 0.01f);
    EXPECT_FALSE(merge.IsPlaying());
    EXPECT_FALSE(backend->IsPlaying(mergeVoice));
    EXPECT_FALSE(backend->IsPlaying(coinVoice));
    EXPECT_TRUE(main.IsPlaying());               // another bus
    // The stopped merge still counts because its handle was not released; the other one is the
    // music.
    EXPECT_EQ(AudioSystem::InstanceCount(), 2);  // the one-shot is gone

    AudioSystem::GetBus("bus:/Music").StopAllEvents(StopMode::Immediate);
    EXPECT_FALSE(main.IsPlaying());
    EXPECT_TRUE(backend->PlayingVoices().empty());
}

TEST_F(AudioSystemTest, StopFadesOutOrCutsOneInstance) {
    EventInstance merge = AudioSystem::CreateInstance("event:/SFX/Merge");
    merge.Start();
    merge.Stop(StopMode::AllowFadeout);
    // Stop with a fadeout only begins the fade, so the instance counts as playing until Update has
    // moved time on.
    EXPECT_TRUE(merge.IsPlaying());
    AudioSystem::Update(AudioSystem::kFadeOutSeconds);
    EXPECT_FALSE(merge.IsPlaying());

    merge.Start();
    merge.Stop(StopMode::AllowFadeout);
    merge.Stop(StopMode::Immediate);  // cuts a fade short
    EXPECT_FALSE(merge.IsPlaying());
    EXPECT_TRUE(backend->PlayingVoices().empty());

    merge.Start();  // a stopped instance can play again
    EXPECT_TRUE(merge.IsPlaying());
}

TEST_F(AudioSystemTest, AMissingFileIsLoggedOnceAndPlaysSilently) {
    LogCapture log;
    EventInstance missing = AudioSystem::CreateInstance("event:/SFX/Missing");
    missing.Start();
    missing.Start();
    AudioSystem::PlayOneShot("event:/SFX/AlsoMissing");  // the same file
    AudioSystem::PlayOneShot("event:/SFX/Missing");

    // Four starts from two events give one error, because the report is made per file and not per
    // event or per start.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing.wav"));
    EXPECT_EQ(backend->CountOf(Kind::Play), 0);
    EXPECT_TRUE(missing.IsValid());
    // The instance counts as playing although the backend was never asked for a voice, so callers
    // see the same behaviour as with a real sound.
    EXPECT_TRUE(missing.IsPlaying());

    AudioSystem::Update(0.016f);
    EXPECT_TRUE(missing.IsPlaying());            // until stopped
    EXPECT_EQ(AudioSystem::InstanceCount(), 1);  // the silent one-shots ended
    missing.Stop(StopMode::Immediate);
    EXPECT_FALSE(missing.IsPlaying());
}

TEST_F(AudioSystemTest, AReleasedInstanceSoundsToItsEndAndIsThenFreed) {
    EventInstance merge = AudioSystem::CreateInstance("event:/SFX/Merge");
    // A copied handle refers to the same instance, so releasing through one makes both invalid.
    EventInstance copy = merge;
    merge.Start();
    int voice = LastPlay().voice;
    merge.Release();

    EXPECT_FALSE(merge.IsValid());
    EXPECT_FALSE(copy.IsValid());
    copy.Stop(StopMode::Immediate);  // an invalid handle does nothing
    // Release gives up the handle and not the sound. The Stop through the dead copy had no effect
    // on the voice either.
    EXPECT_TRUE(backend->IsPlaying(voice));

    AudioSystem::Update(0.016f);
    EXPECT_EQ(AudioSystem::InstanceCount(), 1);
    // Plays the part of the sound reaching its end. The instance is then freed by the next Update.
    backend->Finish(voice);
    AudioSystem::Update(0.016f);
    EXPECT_EQ(AudioSystem::InstanceCount(), 0);
}

TEST_F(AudioSystemTest, AnUnknownEventGivesAnInvalidInstanceAndIsLoggedOnce) {
    LogCapture log;
    EventInstance a = AudioSystem::CreateInstance("event:/SFX/Nope");
    AudioSystem::PlayOneShot("event:/SFX/Nope");
    a.Start();
    EXPECT_FALSE(a.IsValid());
    EXPECT_FALSE(a.IsPlaying());
    // The name was used twice, once for an instance and once for a one-shot, and is reported a
    // single time.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "event:/SFX/Nope"));
}

TEST_F(AudioSystemTest, BusesAreTheTwoStandardOnesAndThoseOfTheBank) {
    EXPECT_TRUE(AudioSystem::GetBus("bus:/Music").IsValid());
    EXPECT_TRUE(AudioSystem::GetBus("bus:/SFX").IsValid());
    Bus other = AudioSystem::GetBus("bus:/Voice");
    EXPECT_FALSE(other.IsValid());
    // A bus that does not exist ignores the call, so the mute state read back is still false.
    other.SetMute(true);
    EXPECT_FALSE(other.GetMute());

    // "event:/Music/Main" names no bus: music goes to the music bus.
    AudioSystem::CreateInstance("event:/Music/Main").Start();
    AudioSystem::GetBus("bus:/Music").SetVolume(0.5f);
    // The event's 0.8 times the bus's 0.5 gives 0.4, which shows that the voice does belong to the
    // music bus. The sound goes on although its handle was a temporary.
    EXPECT_FLOAT_EQ(backend->VolumeOf(LastPlay().voice), 0.4f);
}

TEST_F(AudioSystemTest, ShutdownCutsEverySoundAndEveryHandle) {
    EventInstance main = AudioSystem::CreateInstance("event:/Music/Main");
    main.Start();
    Bus music = AudioSystem::GetBus("bus:/Music");
    AudioSystem::Shutdown();

    EXPECT_TRUE(backend->PlayingVoices().empty());
    EXPECT_FALSE(main.IsValid());
    EXPECT_FALSE(music.IsValid());
    // With the system shut down, these calls have nothing to act on and simply have to return.
    main.Start();
    AudioSystem::PlayOneShot("event:/SFX/Merge");
    AudioSystem::Update(1.0f);

    // A handle from before a new Init never names a new instance.
    AudioSystem::Init(backend, SoundBank::Parse(kBank, "Sound/SoundBank.json", folder_));
    // The new instance may take the place that the old one had, and the old handle must still not
    // pass for it.
    AudioSystem::CreateInstance("event:/Music/Main");
    EXPECT_FALSE(main.IsValid());
    // A bus handle, unlike an instance handle, works again once the system is back up.
    EXPECT_TRUE(music.IsValid());
}

}  // namespace
}  // namespace engine
