/*
 * Feeds remote texts to the hot plate record of a full scene and reads the result from the asset
 * that the record writes. A text with one unusable value must be refused whole, so the asset ends
 * with the shipped defaults and the error names the field. A last text sits on the edge of the
 * accepted ranges and must pass.
 */
#include "game/MainGame/RemoteConfig/HotPlateConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/MainGame/RemoteConfig/RemoteConfigScene.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

using engine::LogLevel;

class HotPlateConfigTest : public EngineWorldTest {
protected:
    testing::ShippedContent content;
    engine::LogCapture log;
};

// A reset hour outside the day, a negative price (which would pay the player
// for a game or a revive) or no revive price refuse the remote text: the
// shipped default, which switches the game off, is used instead.
TEST_F(HotPlateConfigTest, RemoteValuesTheGameCannotUseFallBackToTheShippedDefault) {
    testing::RemoteConfigScene scene;
    scene.holder->SetActive(true);
    HotPlateConfig& record = scene.Get<HotPlateConfig>();
    struct Case {
        const char* field;
        const char* text;
    } cases[] = {
        {"gemRevivePriceList", R"({"isEnable":true,"dayResetHour":5,"gemRevivePriceList":[]})"},
        {"gemRevivePriceList", R"({"isEnable":true,"dayResetHour":5})"},
        {"gemRevivePriceList[1]", R"({"isEnable":true,"dayResetHour":5,"gemRevivePriceList":[4,-3]})"},
        {"dayResetHour", R"({"isEnable":true,"dayResetHour":24,"gemRevivePriceList":[4]})"},
        {"dayResetHour", R"({"isEnable":true,"dayResetHour":-1,"gemRevivePriceList":[4]})"},
        {"replayTicketPrice", R"({"isEnable":true,"replayTicketPrice":-1,"gemRevivePriceList":[4]})"},
        {"replayGemPrice", R"({"isEnable":true,"replayGemPrice":-20,"gemRevivePriceList":[4]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this, an error logged by an earlier case could satisfy the two checks below.
        log.Clear();
        record.Init(c.text);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "HotPlateConfig: remote text refused"));
        // For a list the name carries the index: in [4,-3] the price 4 is fine, so the error must
        // name gemRevivePriceList[1].
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.field));
        EXPECT_FALSE(scene.hotPlate->isEnable);
        EXPECT_EQ(scene.hotPlate->hotplateDayResetHour, 0);
        EXPECT_EQ(scene.hotPlate->gemRevivePriceList, (std::vector<int>{10, 20, 40}));
        EXPECT_EQ(scene.hotPlate->replayGemPrice, 20);
    }

    // Limits that are still allowed: 23 is the last hour of a day, and a price of 0 is accepted
    // where -1 was not.
    log.Clear();
    record.Init(
        R"({"isEnable":true,"unlockAtLevel":1,"replayTicketPrice":0,"replayGemPrice":5,"dayResetHour":23,"gemRevivePriceList":[0]})");
    EXPECT_FALSE(log.Contains(LogLevel::Error, "HotPlateConfig"));
    EXPECT_TRUE(scene.hotPlate->isEnable);
    EXPECT_EQ(scene.hotPlate->hotplateDayResetHour, 23);
    EXPECT_EQ(scene.hotPlate->gemRevivePriceList, (std::vector<int>{0}));
}

}  // namespace
}  // namespace game
