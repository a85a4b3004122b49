/*
 * Checks how a record's id becomes the key it is fetched under, using an energy record spawned in
 * the engine world. The test style prefixes the id, the live style lower-cases it, and None or a
 * value cast from 2 must raise std::invalid_argument.
 */
#include "game/MainGame/RemoteConfig/BaseConfig.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/MainGame/RemoteConfig/EnergyConfig.h"
#include "tests/game/MainGame/RemoteConfig/RemoteConfigScene.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class BaseConfigTest : public EngineWorldTest {
protected:
    testing::ShippedContent content;
};

TEST_F(BaseConfigTest, TheRemoteKeyFollowsTheKeyStyleOfTheBuild) {
    EnergyConfig& record = Spawn<EnergyConfig>();
    EXPECT_EQ(record.remoteConfigId, "EnergyConfig");  // the class name by default
    EXPECT_EQ(record.GetRemoteId(ConfigType::Test), "qa_EnergyConfig");
    EXPECT_EQ(record.GetRemoteId(ConfigType::Live), "energyconfig");

    // Mixed case, an underscore and a digit show that only the live style changes letters:
    // Shop_OFFERS2 keeps its case behind qa_ but becomes shop_offers2 when live.
    record.remoteConfigId = "Shop_OFFERS2";
    EXPECT_EQ(record.GetRemoteId(ConfigType::Test), "qa_Shop_OFFERS2");
    EXPECT_EQ(record.GetRemoteId(ConfigType::Live), "shop_offers2");
}

TEST_F(BaseConfigTest, AnUnknownKeyStyleRaisesAskingForItToBeSet) {
    EnergyConfig& record = Spawn<EnergyConfig>();
    for (ConfigType style : {ConfigType::None, static_cast<ConfigType>(2)}) {
        try {
            record.GetRemoteId(style);
            ADD_FAILURE() << "no error for style " << static_cast<int>(style);
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("set the remote configuration type"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace game
