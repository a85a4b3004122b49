/*
 * Checks the table that ties sound types to bank events, both as shipped and as malformed text.
 * The shipped sounds and the sound bank come from the same content folder and are joined by
 * comparing a sound's event path with the bank's event names. The malformed texts go through the
 * same loader, which must throw a ContentError carrying the asset name and the path of the bad
 * field.
 */
#include "game/MainGame/SoundHandling/SoundSO.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/audio/SoundBank.h"
#include "engine/content/ContentFolder.h"
#include "tests/game/MainGame/SoundHandling/SoundSession.h"

namespace game {
namespace {

// The numbers run from -1 (None) to 44 with a gap at 5, so 46 - 1 = 45 values. Content stores
// these numbers, so renumbering a type would change what existing entries mean.
TEST(SoundTypeTest, FortyFiveValuesWithoutFiveAndTheMergesInTierOrder) {
    EXPECT_EQ(kSoundTypes.size(), 45u);
    EXPECT_FALSE(SoundTypeFromNumber(5).has_value());
    EXPECT_FALSE(SoundTypeFromNumber(45).has_value());
    EXPECT_EQ(SoundTypeFromNumber(-1), SoundType::None);
    EXPECT_EQ(static_cast<int>(SoundType::Merge_1Tier), 7);
    EXPECT_EQ(static_cast<int>(SoundType::Merge_8Tier), 14);
    EXPECT_EQ(static_cast<int>(SoundType::Reveal_Sad), 44);
    EXPECT_EQ(SoundTypeName(SoundType::Level_Complete), "Level_Complete");
}

TEST(SoundSOTest, DefaultContentGivesEveryTypeABankEventWithAFileOnItsBus) {
    std::filesystem::path root = sound_test::ContentRoot();
    std::vector<SoundSO> sounds = SoundSO::LoadAll(engine::ContentFolder(root).Open(SoundSO::kContentFile));
    engine::SoundBank bank = engine::SoundBank::Load(root);

    std::set<SoundType> covered;
    for (const SoundSO& sound : sounds) {
        SCOPED_TRACE(SoundTypeName(sound.soundType));
        covered.insert(sound.soundType);
        // Stays null when no bank event has the sound's path; the ASSERT below then ends the test
        // before the pointer is read.
        const engine::SoundBankEvent* event = nullptr;
        for (const engine::SoundBankEvent& e : bank.events) {
            if (e.name == sound._eventRefrence.path) event = &e;
        }
        ASSERT_NE(event, nullptr) << sound._eventRefrence.path;
        EXPECT_TRUE(std::filesystem::exists(event->file)) << event->file;
        bool music = sound.soundType == SoundType::CoreBackgroundMusic ||
                     sound.soundType == SoundType::MetaBackgroundMusic ||
                     sound.soundType == SoundType::Reveal_Music;
        EXPECT_EQ(event->bus, music ? "bus:/Music" : "bus:/SFX");
        // Looping does not follow from the bus alone: WaterLoop loops but belongs on the SFX bus.
        EXPECT_EQ(event->loop, music || sound.soundType == SoundType::WaterLoop);
    }
    EXPECT_EQ(covered.size(), kSoundTypes.size() - 1);  // all but None
}

// A field path includes the entry's index, and a repeated type is blamed on the later entry, hence
// sounds[1] for the second 3. Number -1 is a known type, None, yet content may not use it.
TEST(SoundSOTest, BadContentNamesTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({})", "sounds"},
        {R"({"sounds":{}})", "sounds"},
        {R"({"sounds":[3]})", "sounds[0]"},
        {R"({"sounds":[{"_eventRefrence":"event:/SFX/A"}]})", "sounds[0].soundType"},
        {R"({"sounds":[{"soundType":5,"_eventRefrence":"event:/SFX/A"}]})", "sounds[0].soundType"},
        {R"({"sounds":[{"soundType":-1,"_eventRefrence":"event:/SFX/A"}]})", "sounds[0].soundType"},
        {R"({"sounds":[{"soundType":3,"_eventRefrence":"event:/SFX/A"},)"
         R"({"soundType":3,"_eventRefrence":"event:/SFX/B"}]})",
         "sounds[1].soundType"},
        {R"({"sounds":[{"soundType":3,"_eventRefrence":""}]})", "sounds[0]._eventRefrence"},
        {R"({"sounds":[{"soundType":3}]})", "sounds[0]._eventRefrence"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            SoundSO::LoadAll(engine::ContentFile::FromText("Sound/SoundSO", c.text));
            ADD_FAILURE() << "no error";
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(error.Asset(), "Sound/SoundSO");
            EXPECT_EQ(error.Field(), c.field);
        }
    }
}

}  // namespace
}  // namespace game
