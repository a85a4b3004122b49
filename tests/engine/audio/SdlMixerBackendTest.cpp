#include "engine/audio/SdlMixerBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

// Opens the real mixer on SDL's dummy driver, which consumes sound without a
// device; skipped where even that cannot be opened.
TEST(SdlMixerBackendTest, PlaysAndStopsAGeneratedSoundOnTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlMixerBackend backend;
    if (!backend.IsOpen()) GTEST_SKIP() << "no audio driver could be opened";

    std::filesystem::path sound = std::filesystem::path(BLOOMVALE_SOURCE_DIR) / "content/Sound/merge_1.wav";
    int handle = backend.Load(sound.string());
    ASSERT_GT(handle, 0);
    EXPECT_EQ(backend.Load("/nonexistent/sound.wav"), 0);

    int voice = backend.Play(handle, 0.5f, true);
    ASSERT_GT(voice, 0);
    EXPECT_TRUE(backend.IsPlaying(voice));
    int other = backend.Play(handle, 1.0f, true);
    EXPECT_NE(other, voice);

    backend.Stop(voice);
    EXPECT_FALSE(backend.IsPlaying(voice));
    EXPECT_TRUE(backend.IsPlaying(other));
    backend.Stop(voice);  // twice: ignored
    EXPECT_EQ(backend.Play(0, 1.0f, false), 0);
}

}  // namespace
}  // namespace engine
