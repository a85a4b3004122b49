/*
 * Renders two story scenarios off screen, first in their default look and then with every task
 * applied, and requires the two pictures to differ clearly. The fixture starts a headless engine
 * on a scene it registers itself, and its helpers load an entity, work out a list of asset ids and
 * put that list on the built entity. Each id list is computed from the entity's own data, so the
 * test follows the content without naming assets. Entities must be loaded before they are dressed,
 * and frames must run before each shot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/files/TempFolder.h"
#include "engine/render/Sprite.h"
#include "engine/runner/Harness.h"
#include "engine/world/Camera.h"
#include "game/MainGame/AssetManagement/AssetManagerAddressed.h"
#include "game/MainGame/AssetManagement/LoaderAddressed.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Item.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/EntitySaveData.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntity.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntitySO.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioReaders.h"

namespace {

namespace fs = std::filesystem;
// Register and Start must both use this index, since it is what ties the started scene to the
// setup lambda.
constexpr int kBuildIndex = 37;

/// A bare world with a camera and the story's asset layer: a scenario's room
/// and character are loaded from the shipped packs as the game loads them,
/// built from their templates and drawn off screen.
class StoryLooksE2ETest : public ::testing::Test {
protected:
    // The options and the scene registration have to be complete before the harness is built and
    // started, because Start looks the scene up by its index.
    StoryLooksE2ETest() {
        options.headless = true;
        options.dataDir = (data / "save").string();
        options.contentDir = BLOOMVALE_SOURCE_CONTENT;
        game::GameSettings::Use({});
        engine::SceneManager::ClearRegistry();
        engine::SceneManager::Register(kBuildIndex, "StoryLooks", [](engine::Scene& scene) {
            engine::GameObject& eye = engine::GameObject::CreateInScene("Story Camera", scene);
            eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
            engine::Camera& camera = eye.AddComponent<engine::Camera>();
            camera.orthographicSize = 5.0f;
            camera.backgroundColor = engine::Color(0.98f, 0.93f, 0.86f, 1.0f);
            game::AssetManagerAddressed::AddTo(scene);
            game::ScenarioReaders::Register();
        });
        harness = std::make_unique<engine::Harness>(options);
        harness->Start(kBuildIndex);
    }
    // The harness goes first, while the load handles, the options and the temporary save folder
    // still exist; the registry is static and would otherwise carry this scene into the next test.
    ~StoryLooksE2ETest() override {
        harness.reset();
        engine::SceneManager::ClearRegistry();
    }

    /// Loads one entity through the asset layer, polling its handle each frame.
    std::shared_ptr<const game::ScenarioEntitySO> LoadEntity(const std::string& address) {
        auto load =
            game::LoaderAddressed::Instance()->LoadAsset<game::ScenarioEntitySO>(game::AssetAddress(address));
        // Waits at most 600 frames, with a sleep of at least 1 ms before each, so a load that
        // never finishes fails the test instead of hanging it.
        for (int frame = 0; frame < 600 && !load->IsDone; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            harness->Step();
        }
        // These checks are non-fatal because a fatal assertion cannot be used in a function that
        // returns a value; the caller asserts on the returned pointer.
        EXPECT_TRUE(load->IsDone);
        EXPECT_EQ(load->exception, "") << address;
        // The handle is kept for the fixture's lifetime, as the caller receives only the data.
        handles.push_back(load);
        return load->data();
    }

    /// Shows exactly the looks of these slots' assets on the entity.
    static void Wear(const game::ScenarioEntitySO& entity, const std::vector<std::string>& assetIds) {
        // Registers all of the entity's assets, unsets each one, then restores a save record
        // naming just the wanted ids. The unsetting is what lets a second call replace the earlier
        // look rather than add to it.
        game::ScenarioEntity* built = entity.GetInstantiatedItem();
        game::ScenarioEntity::ItemMap items;
        for (const std::shared_ptr<game::EntityAssetSO>& asset : entity.EntityAssets())
            items[asset->ItemId().Id()] = asset;
        built->LoadItems(items);
        for (const std::shared_ptr<game::EntityAssetSO>& asset : entity.EntityAssets())
            asset->GetInstantiatedItem(nullptr)->InstantUnsetItem(nullptr);
        game::EntitySaveData saved;
        std::vector<game::ItemSaveStateData> look;
        for (const std::string& id : assetIds)
            look.push_back({built->ReadItem(game::LumaroId(id)).FixedItemId(), id});
        saved.UpdateState(look);
        built->Init(saved);
    }

    static std::vector<std::string> DefaultLook(const game::ScenarioEntitySO& entity) {
        std::vector<std::string> ids;
        for (const game::ItemData& slot : entity.AssetsDataSO()->DefaultStateItemsData())
            ids.push_back(slot.LumaroAssetId().Id());
        return ids;
    }

    /// The look once every task is done, each choice task taking its last
    /// choice: what a player who paid everything with notes ends with.
    static std::vector<std::string> FinishedLook(const game::ScenarioEntitySO& entity) {
        // Replays the tasks' operations on a copy of the default ids, without running the tasks in
        // the game.
        std::vector<std::string> ids = DefaultLook(entity);
        // Task items carry a fixed item id, while looks are lists of asset ids. The result is
        // dereferenced unchecked, so each item replayed here needs an entry in the assets data.
        auto assetOf = [&](const game::TaskOperationItem& item) {
            return entity.AssetsDataSO()->GetItemByUniqueKey(item.fixedItemId.Id())->LumaroAssetId().Id();
        };
        auto drop = [&](const std::string& id) { std::erase(ids, id); };
        // A copy of the list, so sorting leaves the entity's own task order alone.
        std::vector<std::shared_ptr<game::TaskDataSO>> tasks = entity.TasksDataSO()->tasks;
        // Order decides the result: an asset added by task 2 and removed by task 5 ends up absent,
        // but replayed the other way round it would stay.
        std::sort(tasks.begin(), tasks.end(),
                  [](auto& a, auto& b) { return a->TaskIndex() < b->TaskIndex(); });
        for (const std::shared_ptr<game::TaskDataSO>& task : tasks)
            for (const game::TaskOperationData& operation : task->operationGroupData.taskOperationsData) {
                const std::vector<game::TaskOperationItem>& items = operation.operationItems;
                switch (operation.operationType) {
                    case game::OPERATION_TYPE::ADD:
                        ids.push_back(assetOf(items[0]));
                        break;
                    case game::OPERATION_TYPE::REMOVE:
                        drop(assetOf(items[0]));
                        break;
                    case game::OPERATION_TYPE::UPDATE:
                    case game::OPERATION_TYPE::ADD_WITH_CHOICE:
                        // Dropping every option first keeps alternatives from being worn together:
                        // with red worn and the options red, green and blue, only blue remains.
                        // Dropping an id that is not worn does nothing.
                        for (const game::TaskOperationItem& item : items)
                            drop(assetOf(item));
                        ids.push_back(assetOf(items.back()));
                        break;
                    default:
                        break;
                }
            }
        return ids;
    }

    // Shots go under the working directory, not the temporary folder, so they remain after the
    // test.
    fs::path Shot(const std::string& name) {
        fs::path folder = fs::current_path() / "story-looks";
        fs::path file = folder / name;
        EXPECT_TRUE(harness->Screenshot(file));
        return file;
    }

    engine::TempFolder data;
    engine::RunnerOptions options;
    std::unique_ptr<engine::Harness> harness;
    std::vector<std::shared_ptr<game::LoadOperationHandle<game::ScenarioEntitySO>>> handles;
};

// Counts pixels where red, green or blue differs by any amount; alpha is ignored. The loop follows
// the first picture's size, so the second must be at least as large.
int DifferingPixels(const engine::Sprite& a, const engine::Sprite& b) {
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            engine::Color32 p = a.ReadPixel(x, y);
            engine::Color32 q = b.ReadPixel(x, y);
            differing += (p.r != q.r || p.g != q.g || p.b != q.b) ? 1 : 0;
        }
    return differing;
}

TEST_F(StoryLooksE2ETest, EachScenariosRoomAndCharacterShowTheirDefaultAndFinishedLooks) {
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        std::shared_ptr<const game::ScenarioEntitySO> room = LoadEntity("room" + std::to_string(n));
        std::shared_ptr<const game::ScenarioEntitySO> character = LoadEntity("char" + std::to_string(n));
        ASSERT_TRUE(room && character);
        Wear(*room, DefaultLook(*room));
        Wear(*character, DefaultLook(*character));
        harness->RunFrames(2);
        fs::path before = Shot("scenario" + std::to_string(n) + "-default.png");

        Wear(*room, FinishedLook(*room));
        Wear(*character, FinishedLook(*character));
        harness->RunFrames(2);
        fs::path after = Shot("scenario" + std::to_string(n) + "-finished.png");

        // The limit below is a twentieth of the frame: a 100 by 100 picture would need more than
        // 500 differing pixels.
        std::shared_ptr<const engine::Sprite> a = engine::Sprite::LoadPng(before.string(), "before");
        std::shared_ptr<const engine::Sprite> b = engine::Sprite::LoadPng(after.string(), "after");
        ASSERT_TRUE(a && b);
        // Every task changes a look: a large part of the frame differs.
        EXPECT_GT(DifferingPixels(*a, *b), a->Width() * a->Height() / 20);

        // Both scenarios share one scene, so the first pair must be gone before the second is
        // drawn, or it would show in those shots too.
        engine::DestroyImmediate(room->GetInstantiatedItem()->gameObject());
        engine::DestroyImmediate(character->GetInstantiatedItem()->gameObject());
    }
}

}  // namespace
