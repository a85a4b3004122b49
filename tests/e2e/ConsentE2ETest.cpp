/*
 * Drives the consent terms from a first start to the home and checks what each outcome leaves in
 * the saved preferences. The fixture tests run the game in process: they wait on screen state, act
 * through harness operations, then start again on the same data to see what was remembered. The
 * last test launches the real binary with a script in a temporary folder and afterwards reads only
 * the files it left: screenshots, preference dumps and analytics lines.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "tests/e2e/GameRun.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kTerms = "GameplayCanvas/TermsAndConditionView";
constexpr const char* kAgree = "GameplayCanvas/TermsAndConditionView/Panel/AgreeButton";
constexpr const char* kHome = "GameplayCanvas/HomePanel";

/// A fresh install with the shipped consent switch (on).
class ConsentE2ETest : public GameRun {
protected:
    ConsentE2ETest() : GameRun(false) {}

    /// A new start on the saved data, the terms as the player left them.
    void Restart(const game::GameSettings& settings = NoTutorialSettings()) {
        // The settings go in before the boot, so the new start runs under them.
        game::GameSettings::Use(settings);
        Boot(false);
    }
};

TEST_F(ConsentE2ETest, AFreshInstallWaitsAtTheTermsUntilAgreedAndIsNeverAskedAgain) {
    ASSERT_TRUE(RunUntil([&] { return Active(kTerms); }, 5.0));
    // Ten more game seconds after the terms appear show that the wait does not simply run out.
    harness->RunGameSeconds(10.0);
    EXPECT_TRUE(Active("GlobalCanvas/LoadingView"));  // the loading holds
    ASSERT_TRUE(harness->Run({R"({"op":"key","name":"Escape"})"}).ok);
    EXPECT_TRUE(Active(kTerms));  // the back key does not dismiss it
    // Showing the terms or pressing back must leave no key; only the agree tap below may lead to
    // the stored 1.
    EXPECT_FALSE(engine::Prefs::HasKey(game::PrivacyPolicyManager::AcceptedKey));

    ASSERT_TRUE(harness->Run({std::string(R"({"op":"tap","path":")") + kAgree + R"("})"}).ok);
    ASSERT_TRUE(RunUntil([&] { return Active(kHome) && !Active("GlobalCanvas/LoadingView"); }));
    EXPECT_FALSE(Active(kTerms));
    EXPECT_EQ(engine::Prefs::GetInt(game::PrivacyPolicyManager::AcceptedKey, 0), 1);

    Restart();
    ASSERT_TRUE(RunUntil([&] { return Active(kHome) && !Active("GlobalCanvas/LoadingView"); }));
    EXPECT_FALSE(Active(kTerms));
}

TEST_F(ConsentE2ETest, WithTheSwitchOffRemotelyNothingIsAskedOrStored) {
    // The remote file has to exist before the restart, because the settings of that start name it
    // as their source.
    const fs::path remote = data / "remote.json";
    ASSERT_TRUE(engine::Files::WriteAtomically(remote, R"({"consentconfig": {"canShowConsent": false}})"));
    game::GameSettings settings = NoTutorialSettings();
    settings.remoteConfigSource = remote.string();
    Restart(settings);
    ASSERT_TRUE(RunUntil([&] { return Active(kHome) && !Active("GlobalCanvas/LoadingView"); }));
    // Home was reached with the key still absent, so skipping the terms is not recorded as an
    // agreement.
    EXPECT_FALSE(engine::Prefs::HasKey(game::PrivacyPolicyManager::AcceptedKey));
}

// Reads one JSON object per line and keeps the named field in file order; a file that cannot be
// opened gives an empty list.
std::vector<std::string> Field(const fs::path& file, const char* field) {
    std::vector<std::string> values;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        values.push_back(engine::json::Parse(line)[field]);
    return values;
}

bool Holds(const std::vector<std::string>& values, const std::string& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The real program: the shots show the terms over the loading screen, then the home.
TEST(ConsentScriptTest, TheScriptAgreesPlaysAndLeavesTheAnalyticsFiles) {
    engine::TempFolder data;
    fs::path script =
        fs::path(BLOOMVALE_SOURCE_CONTENT).parent_path() / "tests/scripts/consent-and-analytics.jsonl";
    // The shell enters the temporary folder first, so the relative save folder, the log and the
    // script's shots all land there. Seed and clock are fixed to make runs repeatable.
    std::string command = "cd '" + data.Path().string() + "' && '" + BLOOMVALE_BINARY +
                          "' --headless --script '" + script.string() + "' --data-dir save --content '" +
                          BLOOMVALE_SOURCE_CONTENT + "' --seed 5 --clock 2024-05-01T08:00:00Z --settings '" +
                          WriteNoTutorialSettings(data.Path()) + "' > run.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << engine::Files::ReadAll(data / "run.log").value_or("");
    // A missing shot also fails here, since file_size throws for it.
    for (const char* shot : {"consent-shown.png", "consent-home.png"})
        EXPECT_GT(fs::file_size(data / shot), 1000u);

    engine::json::Value before =
        engine::json::Parse(engine::Files::ReadAll(data / "consent-prefs-before.json").value_or("{}"));
    engine::json::Value after =
        engine::json::Parse(engine::Files::ReadAll(data / "consent-prefs-after.json").value_or("{}"));
    EXPECT_FALSE(before.contains("$"));
    EXPECT_EQ(after["$"], 1);
    // The record is JSON text stored inside a JSON string, so it needs a second parse.
    engine::json::Value analytics = engine::json::Parse(after["AnalyticsDataSaveConfig"].get<std::string>());
    EXPECT_EQ(analytics["playerSessionCount"], 1);
    EXPECT_TRUE(analytics["gameStartTime"].is_string());

    // Only presence is checked, so other events, repeats and order do not matter.
    std::vector<std::string> events = Field(data / "save/analytics-events.jsonl", "event");
    for (const char* name : {"Game Start [Events]", "First_Open", "Network_Status_At_Start", "Play_Click"})
        EXPECT_TRUE(Holds(events, name)) << name;
    std::vector<std::string> ids = Field(data / "save/analytics-design.jsonl", "designEvent");
    for (const char* id : {"Game Start", "Loading_start", "Loading_complete"})
        EXPECT_TRUE(Holds(ids, id)) << id;
}

}  // namespace
