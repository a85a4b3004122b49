/*
 * Tests the one settings record that sound, notification and rating code share: how it takes over
 * the values of five older keys, how it is saved, and how it is read back. The first Get of a run
 * loads the record, and later ones hand out the same object until a restart. NewRun begins a run
 * on the same saved data, and Start then wakes the sound handler, so a test can act in between.
 */
#include "game/MainGame/SoundHandling/SettingAndProfileConfigHolder.h"

#include <gtest/gtest.h>

#include "tests/game/MainGame/SoundHandling/SoundSession.h"

namespace game {
namespace {

class SettingAndProfileConfigHolderTest : public sound_test::SoundRunsTest {
protected:
    // Four of the five values differ from the record's defaults of 1, 1, 1, 0, 0, so a lost value
    // cannot pass for a moved one.
    static void SetOldKeys() {
        engine::Prefs::SetInt("IsMusicOn", 0);
        engine::Prefs::SetInt("isSFXOn", 1);
        engine::Prefs::SetInt("Notification_Status", 0);
        engine::Prefs::SetInt("rateUsClickedPrefs", 2);
        engine::Prefs::SetInt("IsNotificationAccessRequested", 1);
    }
};

TEST_F(SettingAndProfileConfigHolderTest, OldKeysMoveOnceAndKeepTheirValues) {
    SetOldKeys();
    SoundHandler& sound = NewRun().Start();
    SettingAndProfileConfig moved;
    moved.isMusicOn = 0;
    moved.isSfxOn = 1;
    moved.isNotificationOn = 0;
    moved.rateUsClickedPrefs = 2;
    moved.isNotificationAccessRequested = 1;
    EXPECT_EQ(Saved(), moved);
    // The old keys are deleted once their values are in the record.
    for (const char* old : {"IsMusicOn", "isSFXOn", "Notification_Status", "rateUsClickedPrefs",
                            "IsNotificationAccessRequested"})
        EXPECT_FALSE(engine::Prefs::HasKey(old)) << old;
    EXPECT_TRUE(sound.musicBus().GetMute());
    EXPECT_FALSE(sound.sfxBus().GetMute());

    // Once the record is saved, old keys written again are never read.
    engine::Prefs::SetInt("IsMusicOn", 1);
    SoundHandler& again = NewRun().Start();
    // The first run saved music as off, and that wins over the old key's 1. The key also stays,
    // since nothing is moved a second time.
    EXPECT_EQ(again.IsMusicOn(), 0);
    EXPECT_TRUE(engine::Prefs::HasKey("IsMusicOn"));
}

TEST_F(SettingAndProfileConfigHolderTest, MovedValuesAreSavedEvenBeforeTheSoundHandlerWakes) {
    SetOldKeys();
    // Start is left out on purpose: Get alone has to move the values and save them.
    NewRun();
    EXPECT_EQ(SettingAndProfileConfigHolder::Get()->rateUsClickedPrefs,
              2);  // the notification side asks first
    EXPECT_EQ(Saved().rateUsClickedPrefs, 2);
    EXPECT_FALSE(engine::Prefs::HasKey("rateUsClickedPrefs"));
}

TEST_F(SettingAndProfileConfigHolderTest, EveryHolderSharesOneRecordAndEverySaveCarriesAllChanges) {
    NewRun();
    // The notification manager is first to ask, before the sound handler wakes.
    std::shared_ptr<SettingAndProfileConfig> notifications = SettingAndProfileConfigHolder::Get();
    SoundHandler& sound = session->Start();
    // Shared pointers compare by address, so this checks for the same object and not just equal
    // values.
    EXPECT_EQ(sound.settingAndProfileConfig, notifications);

    notifications->isNotificationAccessRequested = 1;
    SettingAndProfileConfigHolder::Save();
    // The first argument mutes, so isSfxOn becomes 0. This save comes from the sound side and must
    // still contain the notification change made through the other pointer.
    sound.SetSFXBus(true, false);
    EXPECT_EQ(Saved().isNotificationAccessRequested, 1);
    EXPECT_EQ(Saved().isSfxOn, 0);
    EXPECT_EQ(notifications->isSfxOn, 0);  // read by the other holder without a reload

    // A restart forgets the record; the next ask reads what was saved.
    NewRun();
    std::shared_ptr<SettingAndProfileConfig> next = SettingAndProfileConfigHolder::Get();
    // The old pointer keeps its object alive, so the new record cannot happen to get the same
    // address.
    EXPECT_NE(next, notifications);
    EXPECT_EQ(*next, Saved());
}

TEST_F(SettingAndProfileConfigHolderTest, SavesWithoutTheGlobalSavingManagerToTheSameKey) {
    // A bare world has no saving manager, so Save has to write to the preferences by itself, under
    // the key that Saved reads.
    testing_support::EngineWorld world;  // no managers at all
    SettingAndProfileConfigHolder::Get()->rateUsClickedPrefs = 4;
    SettingAndProfileConfigHolder::Save();
    EXPECT_EQ(Saved().rateUsClickedPrefs, 4);
}

TEST_F(SettingAndProfileConfigHolderTest, RecordKeepsMembersItDoesNotKnow) {
    SettingAndProfileConfig record =
        engine::json::Read<SettingAndProfileConfig>(R"({"playerTitle":"Chef","isSfxOn":0,"isMusicOn":1})");
    EXPECT_EQ(record.isSfxOn, 0);
    // Known members are written in a fixed order, whatever order they were read in, and missing
    // ones get their defaults, such as 1 for isNotificationOn. The unknown playerTitle follows at
    // the end.
    EXPECT_EQ(engine::json::Write(record),
              R"({"isMusicOn":1,"isSfxOn":0,"isNotificationOn":1,"rateUsClickedPrefs":0,)"
              R"("isNotificationAccessRequested":0,"playerTitle":"Chef"})");
}

}  // namespace
}  // namespace game
