/*
 * Tests the component that plays one chosen sound through the running sound handler. The handler
 * has to be started first, and a type without a sound ends in an exception.
 */
#include "game/MainGame/SoundHandling/SoundClipPlayer.h"

#include <gtest/gtest.h>

#include "tests/game/MainGame/SoundHandling/SoundSession.h"

namespace game {
namespace {

using sound_test::SoundSession;

class SoundClipPlayerTest : public sound_test::SoundRunsTest {};

TEST_F(SoundClipPlayerTest, PlaysItsType) {
    NewRun().Start();
    SoundClipPlayer& player = engine::GameObject::Create("PlayButton").AddComponent<SoundClipPlayer>();
    player.soundType = SoundType::ButtonClick;
    player.PlaySound();
    EXPECT_EQ(session->LastPlayedFile(), SoundSession::FileOf("event:/SFX/ButtonClick"));
}

TEST_F(SoundClipPlayerTest, TypeWithoutSoundIsAnErrorNamingTypeAndObject) {
    NewRun().Start();
    // The type is left at its default, None.
    SoundClipPlayer& player = engine::GameObject::Create("ShopButton").AddComponent<SoundClipPlayer>();
    try {
        player.PlaySound();  // None has no sound
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        std::string message = error.what();
        // Searching backwards from position 0 can match only at the start, so this demands the
        // text as a prefix; the object's name may follow anywhere.
        EXPECT_EQ(message.rfind("No Sound Type Found Please Create SO and Event For None", 0), 0u) << message;
        EXPECT_NE(message.find("ShopButton"), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace game
