/*
 * Checks how the settings are read from a JSON file and reach the Constants getters: the defaults
 * without a file, a file that sets only some fields, and files that are refused with an error
 * naming the file and the field.
 */
#include "game/MainGame/Constants/GameSettings.h"

#include <gtest/gtest.h>

#include "engine/content/ContentError.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "game/MainGame/Constants/Constants.h"

namespace game {
namespace {

class GameSettingsTest : public ::testing::Test {
protected:
    // Use changes settings shared by the whole process, so the defaults go back after each test
    // and no override leaks into the next.
    ~GameSettingsTest() override { GameSettings::Use({}); }

    // The file name is fixed, so a second call in the same test replaces the first file.
    std::filesystem::path Write(std::string_view text) {
        std::filesystem::path path = folder / "settings.json";
        engine::Files::WriteAtomically(path, text);
        return path;
    }
    engine::TempFolder folder;
};

TEST_F(GameSettingsTest, WithoutAFileTheGameIsOfflineAndTheLinksWork) {
    const GameSettings& settings = GameSettings::Current();
    EXPECT_TRUE(settings.timeServerUrl.empty());
    EXPECT_TRUE(settings.backendUrl.empty());
    // Searching backwards from position 0 can only match at the very start, so this is a
    // starts-with check.
    EXPECT_EQ(Constants::STORE_URL().rfind("https://", 0), 0u);
    EXPECT_EQ(Constants::PRIVACY_POLICY_URL().rfind("https://", 0), 0u);
    EXPECT_NE(Constants::GAME_EMAIL_ADDRESS().find('@'), std::string::npos);
    EXPECT_EQ(Constants::CURRENT_APPLICATION_VERSION, 40);
}

TEST_F(GameSettingsTest, FileOverridesWhatItNamesAndKeepsTheRest) {
    GameSettings::Use(GameSettings::Load(
        Write(R"({"timeServerUrl":"http://127.0.0.1:8080/","supportEmail":"help@bloomvale.test"})")));
    EXPECT_EQ(GameSettings::Current().timeServerUrl, "http://127.0.0.1:8080/");
    EXPECT_EQ(Constants::GAME_EMAIL_ADDRESS(), "help@bloomvale.test");
    EXPECT_EQ(Constants::STORE_URL(), GameSettings{}.storeUrl);
}

TEST_F(GameSettingsTest, BadFileNamesTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"storeUrl":7})", "storeUrl"},
        {R"({"backendUrl":"ftp://x"})", "backendUrl"},
        {R"({"privacyPolicyUrl":""})", "privacyPolicyUrl"},
        {R"({"supportEmail":"nobody"})", "supportEmail"},
        {R"({"timeServerUrl":)", ""},
    };
    // Each text breaks one rule: wrong type, wrong scheme, empty link, address without an at sign.
    // The last is cut off before it parses, so its error names no field.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::filesystem::path path = Write(c.text);
        try {
            GameSettings::Load(path);
            ADD_FAILURE() << "no error";
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(error.Field(), c.field);
            EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos);
        }
    }
    EXPECT_THROW(GameSettings::Load(folder / "missing.json"), engine::ContentError);
}

}  // namespace
}  // namespace game
