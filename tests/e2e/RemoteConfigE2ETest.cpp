/*
 * Starts the whole game in a harness and checks what its remote-configuration records hold once
 * the home screen is reached. One test reads the records as an ordinary start leaves them. The
 * other starts the game again on a settings source written to a file, then follows one accepted
 * and one refused record to where their values are used. Settings are read at start-up, so an
 * override has to be in place before the harness is built.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "game/MainGame/Analytics/RemoteConfigServiceManager.h"
#include "game/MainGame/RemoteConfig/BaseConfig.h"
#include "game/MainGame/RemoteConfig/DailyTaskConfig.h"
#include "game/MainGame/RemoteConfig/EnergyConfig.h"
#include "game/MainGame/Systems/Energy/GameEnergyHandler.h"
#include "tests/e2e/GameRun.h"

namespace {

/// The game's remote-configuration records as the start-up builds them, with
/// overrides from a settings source.
class RemoteConfigE2ETest : public GameRun {
protected:
    /// Starts the game again with the given remote texts (an object of remote key to record).
    void RestartWithRemote(const std::string& overrides) {
        // The old game is destroyed first: assigning the new harness straight over it would build
        // the second game while the first still lived.
        harness.reset();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the game starts.
        std::ofstream(data / "remote.json") << overrides;
        game::GameSettings settings = NoTutorialSettings();
        settings.remoteConfigSource = (data / "remote.json").string();
        game::GameSettings::Use(settings);
        harness = std::make_unique<engine::Harness>(options);
        harness->Start(game::SceneManager::kStartUpScene);
    }

    bool AtHome() {
        return RunUntil([&] { return Active("GameplayCanvas/HomePanel/PlayButton"); }, 20.0);
    }
};

TEST_F(RemoteConfigE2ETest, EveryRecordIsCreatedAndTakesItsText) {
    ASSERT_TRUE(AtHome());
    engine::GameObject* records = harness->world().FindByPath("RemoteConfig");
    ASSERT_NE(records, nullptr);
    std::set<std::string> ids;
    for (game::BaseConfig* record : records->GetComponents<game::BaseConfig>()) {
        ids.insert(record->remoteConfigId);
        EXPECT_FALSE(record->GetDefaultString().empty()) << record->remoteConfigId;
    }
    // The set drops repeats, so two records sharing an id would give 21 here even though the
    // fetcher's list still counted 22.
    EXPECT_EQ(ids.size(), 22u);
    game::RemoteConfigServiceManager* fetcher = game::RemoteConfigServiceManager::Instance();
    ASSERT_NE(fetcher, nullptr);
    EXPECT_TRUE(fetcher->IsFetchDone());
    EXPECT_EQ(fetcher->baseConfigList.size(), 22u);
}

TEST_F(RemoteConfigE2ETest, AnEnergyOverrideReachesTheRefillAndAMalformedTextFallsBackToTheDefault) {
    ExpectError("DailyTaskConfig: remote text refused");
    RestartWithRemote(R"({"energyconfig": {"isEnable": true, "refillTime": 30, "maxEnergyCount": 60,
                           "adsEnergyDatas": [{"adsCount": 1, "energyCount": 10}],
                           "gemEnergyDatas": [{"gemCount": 5, "energyCount": 40}]},
                          "dailytaskconfig": "{\"isEnable\": tru"})");
    ASSERT_TRUE(AtHome());
    game::GameEnergyHandler* energy = game::GameEnergyHandler::Instance();
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->energyDataSO.refillTime, 30);
    EXPECT_EQ(energy->energyDataSO.maxEnergyCount, 60);
    EXPECT_EQ(energy->GetGemCost(), 5);
    // The refused text left the record with its shipped default.
    engine::GameObject* records = harness->world().FindByPath("RemoteConfig");
    ASSERT_NE(records, nullptr);
    game::DailyTaskConfig* daily = records->GetComponent<game::DailyTaskConfig>();
    ASSERT_NE(daily, nullptr);
    // Both sides pass through the same parser and writer, so spacing in the default text cannot
    // make them differ.
    EXPECT_EQ(engine::json::Write(daily->configData),
              engine::json::Write(game::DailyTaskConfig::DeserializeConfig(daily->GetDefaultString())));
}

}  // namespace
