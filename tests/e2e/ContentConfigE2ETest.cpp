#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/files/TempFolder.h"
#include "engine/runner/Harness.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/Managers/SceneManager.h"
#include "game/MainGame/Managers/StartupScene.h"
#include "game/MainGame/RemoteConfig/BubbleConfig.h"
#include "game/MainGame/RemoteConfig/CollectableItemConfig.h"

namespace {

/// The whole game, headless, up to the board: the remote records that write
/// content must write the very definitions the board plays with.
class ContentConfigE2ETest : public ::testing::Test {
protected:
    ContentConfigE2ETest() {
        options.headless = true;
        options.dataDir = (data / "save").string();
        options.contentDir = BLOOMVALE_SOURCE_CONTENT;
        game::GameSettings::Use({});
        engine::SceneManager::ClearRegistry();
        game::StartupScene::Register();
        harness = std::make_unique<engine::Harness>(options);
        harness->Start(game::SceneManager::kStartUpScene);
    }
    ~ContentConfigE2ETest() override {
        harness.reset();
        engine::SceneManager::ClearRegistry();
    }
    bool Active(const std::string& path) {
        engine::GameObject* object = harness->world().FindByPath(path);
        return object != nullptr && object->activeInHierarchy();
    }
    bool RunUntil(const std::function<bool()>& pred, double maxSeconds) {
        for (double waited = 0; waited < maxSeconds; waited += 0.1) {
            if (pred()) return true;
            harness->RunGameSeconds(0.1);
        }
        return pred();
    }
    template <class T>
    T* Record() {
        engine::GameObject* records = harness->world().FindByPath("RemoteConfig");
        return records == nullptr ? nullptr : records->GetComponent<T>();
    }

    engine::TempFolder data;
    engine::RunnerOptions options;
    std::unique_ptr<engine::Harness> harness;
};

TEST_F(ContentConfigE2ETest, TheBoardsBubblesAndCollectablesAreTheOnesTheRemoteRecordsWrite) {
    ASSERT_TRUE(RunUntil([&] { return Active("GameplayCanvas/HomePanel/PlayButton"); }, 20.0));
    harness->RunGameSeconds(0.6);
    ASSERT_TRUE(harness->Run({R"({"op":"tap","path":"GameplayCanvas/HomePanel/PlayButton"})"}).ok);
    ASSERT_TRUE(RunUntil([&] { return Active("CoreGameplay/BoardCanvas/GameplayView/BackButton"); }, 5.0));

    game::BubbleConfig* bubbles = Record<game::BubbleConfig>();
    ASSERT_NE(bubbles, nullptr);
    ASSERT_NE(bubbles->dataContainer, nullptr);
    EXPECT_EQ(bubbles->highestBubbleLevel, 8);
    ASSERT_NE(game::ItemHandler::Instance(), nullptr);
    EXPECT_EQ(game::ItemHandler::Instance()->GetBubbleGenerator().bubbleDataSO.get(),
              bubbles->dataContainer.get());

    game::CollectableItemConfig* collectables = Record<game::CollectableItemConfig>();
    ASSERT_NE(collectables, nullptr);
    ASSERT_EQ(collectables->coinsItemDataSOs.size(), 5u);
    ASSERT_EQ(collectables->energyItemDataSOs.size(), 5u);
    bool replaced = false;
    EXPECT_EQ(game::ItemsFactory::Instance()->TryGetItemDataSO("L1_CoinPouch", replaced).get(),
              collectables->coinsItemDataSOs[0].get());
    EXPECT_EQ(game::ItemsFactory::Instance()->TryGetItemDataSO("L5_EnergyDrop", replaced).get(),
              collectables->energyItemDataSOs[4].get());
}

}  // namespace
