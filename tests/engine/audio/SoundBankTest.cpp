/*
 * Checks how a sound bank is parsed from JSON text and loaded from the content folder. The first
 * tests feed literal text to SoundBank::Parse, so defaults and error messages can be checked
 * without touching the disk. The last two go through SoundBank::Load, once with a path that does
 * not exist and once with the content in the source tree. That last test ties the shipped bank to
 * the sound names listed here, so a renamed or dropped event shows up as a failure.
 */
#include "engine/audio/SoundBank.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>

namespace engine {
namespace {

// Turns a parse failure into its message so that a table of cases can search it. The fallback text
// holds neither the bank's path nor a field name, so input that parses without an error fails the
// caller's expectations. An exception that is not a std::runtime_error passes through and fails
// the test.
std::string ErrorOf(const std::string& text) {
    try {
        SoundBank::Parse(text, "Sound/TestBank.json", "content");
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(no error)";
}

// The three events leave out different optional keys, so each default is seen beside a value that
// was given.
TEST(SoundBankTest, ReadsEventsWithDefaults) {
    SoundBank bank = SoundBank::Parse(R"({"events":[
        {"name":"event:/Music/Main","file":"Sound/music.wav","loop":true},
        {"name":"event:/SFX/Tap","file":"Sound/tap.wav","volume":0.25},
        {"name":"event:/UI/Open","file":"Sound/open.wav","bus":"bus:/UI"}]})",
                                      "Sound/TestBank.json", "content");
    // This is an assertion because the lines below index the vector and would read past its end if
    // events were lost.
    ASSERT_EQ(bank.events.size(), 3u);
    // No bus is given for the first two events, so it follows from the group in the name:
    // "event:/Music/Main" gives "bus:/Music" and "event:/SFX/Tap" gives "bus:/SFX".
    EXPECT_EQ(bank.events[0].bus, "bus:/Music");
    EXPECT_TRUE(bank.events[0].loop);
    EXPECT_FLOAT_EQ(bank.events[0].volume, 1.0f);
    EXPECT_EQ(bank.events[1].bus, "bus:/SFX");
    EXPECT_FALSE(bank.events[1].loop);
    EXPECT_FLOAT_EQ(bank.events[1].volume, 0.25f);
    // The path in the bank is relative. Parse joins it to the content root passed as its third
    // argument.
    EXPECT_EQ(bank.events[1].file, std::filesystem::path("content/Sound/tap.wav"));
    EXPECT_EQ(bank.events[2].bus, "bus:/UI");
}

TEST(SoundBankTest, AMalformedBankNamesTheFileAndTheField) {
    // An empty field means that the document as a whole is at fault, as with cut-off JSON or an
    // array at the top level. Otherwise the field is the full path with its index, so the
    // duplicate name in the last case is blamed on the second event, events[1].
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {
        {"{\"events\":[", ""},
        {"[]", ""},
        {"{}", "events"},
        {R"({"events":{}})", "events"},
        {R"({"events":[3]})", "events[0]"},
        {R"({"events":[{"file":"a.wav"}]})", "events[0].name"},
        {R"({"events":[{"name":"SFX/Tap","file":"a.wav"}]})", "events[0].name"},
        {R"({"events":[{"name":"event:/SFX/Tap"}]})", "events[0].file"},
        {R"({"events":[{"name":"event:/SFX/Tap","file":""}]})", "events[0].file"},
        {R"({"events":[{"name":"event:/SFX/Tap","file":"a.wav","bus":"SFX"}]})", "events[0].bus"},
        {R"({"events":[{"name":"event:/SFX/Tap","file":"a.wav","loop":1}]})", "events[0].loop"},
        {R"({"events":[{"name":"event:/SFX/Tap","file":"a.wav","volume":"loud"}]})", "events[0].volume"},
        {R"({"events":[{"name":"event:/SFX/Tap","file":"a.wav","volume":1.5}]})", "events[0].volume"},
        {R"({"events":[{"name":"event:/SFX/Tap","file":"a.wav","volume":-0.1}]})", "events[0].volume"},
        {R"({"events":[{"name":"event:/SFX/Tap","file":"a.wav"},{"name":"event:/SFX/Tap","file":"b.wav"}]})",
         "events[1].name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error = ErrorOf(c.text);
        EXPECT_NE(error.find("Sound/TestBank.json"), std::string::npos) << error;
        // With an empty field the message must go on with ": is" and some description. Otherwise
        // the quoted path is searched for, for example "field 'events[0].bus'". The closing quote
        // matters: without it, "events" would also match a message about "events[0]".
        std::string named = *c.field == '\0' ? std::string(": is") : std::string("field '") + c.field + "'";
        EXPECT_NE(error.find(named), std::string::npos) << error;
    }
}

TEST(SoundBankTest, AMissingBankFileThrowsNamingIt) {
    try {
        SoundBank::Load("/nonexistent-content", "Sound/SoundBank.json");
        // Reached when Load does not throw. Without it the test would pass silently, since the
        // check sits in the handler.
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Sound/SoundBank.json"), std::string::npos);
    }
}

// Every sound the game names has an event in the default content, with a file.
TEST(SoundBankTest, TheDefaultBankHasAnEventWithAFileForEverySoundOfTheGame) {
    std::filesystem::path content = std::filesystem::path(BLOOMVALE_SOURCE_DIR) / "content";
    // Only the root is passed, so the bank's own path comes from Load's default argument.
    SoundBank bank = SoundBank::Load(content);
    std::set<std::string> names;
    for (const SoundBankEvent& event : bank.events) {
        names.insert(event.name);
        // The file already contains the content root, so it can be looked up as it stands.
        EXPECT_TRUE(std::filesystem::is_regular_file(event.file)) << event.file;
        // In the default content the bus has to agree with the name's group, and everything
        // outside Music belongs on the SFX bus. A new event on another bus needs this rule changed
        // as well.
        EXPECT_EQ(event.bus, event.name.starts_with("event:/Music/") ? "bus:/Music" : "bus:/SFX")
            << event.name;
    }
    const char* music[] = {"CoreBackgroundMusic", "MetaBackgroundMusic", "Reveal_Music"};
    const char* effects[] = {"CurrencyCollect",
                             "ButtonClick",
                             "ItemDrop",
                             "OrderComplete",
                             "Merge_1Tier",
                             "Merge_2Tier",
                             "Merge_3Tier",
                             "Merge_4Tier",
                             "Merge_5Tier",
                             "Merge_6Tier",
                             "Merge_7Tier",
                             "Merge_8Tier",
                             "Level_Complete",
                             "Reward",
                             "Popup",
                             "BoxSlide",
                             "BroomClean",
                             "MetalDrop",
                             "PlaceDishOrBowl",
                             "PlaceObjectOnGround",
                             "PlaceSmallWoodenObject",
                             "PlaceWoodenObject1",
                             "PlaceWoodenObject2",
                             "WaterLoop",
                             "WaterStart",
                             "ItemSpawn",
                             "MergeIndication",
                             "DiscoveryCollect",
                             "AreaCompleteText",
                             "AreaCompleteBackground",
                             "StarCollectForTask",
                             "CoinCollect",
                             "GemCollect",
                             "HatCollect",
                             "Notification",
                             "FindButton",
                             "Reveal_Cracker",
                             "Reveal_Walk",
                             "Reveal_In",
                             "Reveal_Out",
                             "Reveal_Sad"};
    // The lists hold bare names. The prefix added here also checks the group, so a music track
    // filed under SFX is reported as absent. Extra events in the bank are allowed.
    for (const char* name : music)
        EXPECT_TRUE(names.contains(std::string("event:/Music/") + name)) << name;
    for (const char* name : effects)
        EXPECT_TRUE(names.contains(std::string("event:/SFX/") + name)) << name;
}

}  // namespace
}  // namespace engine
