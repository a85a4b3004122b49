/*
 * Feeds a small hand-written scenario to the registered asset readers and checks the assets,
 * object trees and error messages that come out. The JSON constants are parsed into the fixture's
 * document list; Content packs the list with one placeholder sprite, and Read runs the reader for
 * the wanted type on it. Nothing is cached between reads, so an edit to a document counts from the
 * next Content call. The first tests read the intact documents and build their objects, and the
 * last one breaks a single field per case and looks for its path in the error.
 */
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioReaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetContent.h"
#include "engine/content/ContentError.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/world/SpriteRenderer.h"
#include "game/MainGame/AssetManagement/AssetReaders.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Character.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Room.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/EntitySaveData.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntity.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskSorter.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

using engine::json::Value;

// A small scenario with every record kind: its catalog entry, a room with
// placed items, unlocks of each kind and two task groups, a character whose
// template is a document of its own with a skeleton, and the common data.
constexpr const char* kEntry = R"({"scenarioIndex": 1, "characterName": "Mira", "scenarioName": "A new home",
  "characterSprite": "Story/Portrait", "scenarioCompletionSprite": "Story/Portrait",
  "scenarioAssetAddresses": ["room1", "char1", "scenario1_common_data"], "isDownloaded": true})";

// Several fields are written in both accepted forms on purpose: room item ids as text and as an
// object, task levels as an object and as a number, pairs as x/y and as a list. Two objects share
// the name Sofa, so a path lookup has to settle on one. The sofa asset has no template of its own
// and depends on a placed object, while the wall and the lamp bring theirs.
constexpr const char* kRoom = R"({"entityId": "room1",
  "scenarioEntityPrefab": {"name": "Room1", "position": [0, 1, 0],
    "components": [{"kind": "ScenarioEntity", "entityId": "room1", "itemObjects": ["Items/Sofa", "Items/SofaCopy"]},
                   {"kind": "Room", "instantiationParent": "Items", "roomRenderersHandler": "",
                    "roomItemIds": ["sofa_red", {"id": "lamp_gold"}]},
                   {"kind": "RoomRenderersHandler"}],
    "children": [{"name": "Items", "children": [
      {"name": "Sofa", "active": false, "components": [{"kind": "Item"},
        {"kind": "SpriteRenderer", "sprite": "Story/Portrait", "sortingLayerName": "Meta", "sortingOrder": 4}]},
      {"name": "Sofa", "components": [{"kind": "Item"}]},
      {"name": "SofaCopy", "components": [{"kind": "Item"}]}]}]},
  "entityItemsDataSO": {"defaultStateAssets": [{"unique_save_key": "wall", "lumaroAssetId": "wall_plain"}],
                        "choiceControlledAssets": [{"unique_save_key": "sofa", "lumaroAssetId": "sofa_red"},
                                                   {"unique_save_key": "lamp", "lumaroAssetId": "lamp_gold"}]},
  "entityAssets": [
    {"itemId": "wall_plain", "fixedItemId": "wall", "prefabItem": {"name": "Wall", "components": [{"kind": "Item"}]}},
    {"itemId": "sofa_red", "fixedItemId": "sofa", "itemName": "Sofa", "targetChoiceSprite": "Story/Portrait",
     "itemUnlock": {"kind": "FreeItemUnlock"}},
    {"itemId": "lamp_gold", "fixedItemId": "lamp", "name": "GoldLamp",
     "prefabItem": {"name": "Lamp", "components": [{"kind": "Item"}]},
     "itemUnlock": {"kind": "CurrencyItemUnlock", "currencyPurchaseData": {"currencyData": {"rewardId": "Note", "quantity": 5}}}}],
  "tasksDataSO": {"versionHashId": "room-v1",
    "tasks": [{"taskLevel": {"taskIndex": 2}, "taskEnvironment": 0, "taskTitle": "Sit down", "taskCost": 20,
               "rewards": [{"rewardId": "XP Point", "quantity": 3}], "dialogueTriggers": [4, 0],
               "cameraOffset": {"x": 1, "y": 2}, "editButtonData": {"buttonPlacementLocalToEnvironment": [3, 4], "isFlipped": true},
               "operationGroupData": {"groupOperationType": 0, "taskOperationsData": [
                 {"operationType": 3, "operationItems": [{"fixedItemId": "sofa"}]},
                 {"operationType": 0, "operationItems": [{"fixedItemId": "lamp"}]}]}},
              {"taskLevel": 1, "taskEnvironment": 1,
               "operationGroupData": {"taskOperationsData": [{"operationType": 0, "operationItems": [{"fixedItemId": "lamp"}]}]}}],
    "groupTaskDatas": [{"groupIndex": 0, "MaxVisibleTaskCount": 2, "taskIndexes": [0, 1]}]}})";

// Here the entity template is a string naming another document, where the room writes its template
// inline; the reader must take both.
constexpr const char* kCharacter = R"({"entityId": "char1", "scenarioEntityPrefab": "char1_prefab",
  "entityItemsDataSO": {"choiceControlledAssets": [{"unique_save_key": "hair", "lumaroAssetId": "hair_long"}]},
  "entityAssets": [{"itemId": "hair_long", "fixedItemId": "hair",
                    "itemUnlock": {"kind": "PurchaseItemUnlock"}, "prefabItem": {"name": "Hair", "components": [{"kind": "Item"}]}}]})";

// The skeleton component names a third document and an animation in it, so reading char1 passes
// through three documents. A broken field in this one is reported under char1_prefab, not char1.
constexpr const char* kCharacterPrefab = R"({"name": "Char1",
  "components": [{"kind": "ScenarioEntity", "entityId": "char1"}, {"kind": "Character", "instantiationParent": "Body"},
                 {"kind": "SkeletonAnimation", "skeleton": "char1_skeleton", "animation": "Idle", "sortingOrder": 2}],
  "children": [{"name": "Body", "rotation": 15, "scale": [2, 2, 1]}]})";

// Holds a single animation, Idle, so any other name counts as unknown.
constexpr const char* kSkeleton =
    R"({"bones": [{"name": "root"}], "animations": [{"name": "Idle", "duration": 1}]})";

// The one operation has no items, which its type allows, and the group has index 1 where the
// room's group has 0, so the two remain separate when task groups are combined.
constexpr const char* kCommon = R"({"unlockArea": 2, "commonScenarioTasksDataSO": {"versionHashId": "c1",
  "tasks": [{"taskLevel": 3, "operationGroupData": {"taskOperationsData": [{"operationType": 5}]}}],
  "groupTaskDatas": [{"groupIndex": 1, "MaxVisibleTaskCount": 1, "taskIndexes": [0]}]}})";

/// The scenario's documents as one pack, each test free to break one of them first.
class ScenarioReadersTest : public EngineWorldTest {
protected:
    // Runs before each test, so each starts from freshly parsed documents and can change them
    // without touching the next test.
    ScenarioReadersTest() {
        ScenarioReaders::Register();
        documents = {
            {"scenario1", Value::parse(kEntry)},         {"room1", Value::parse(kRoom)},
            {"char1", Value::parse(kCharacter)},         {"char1_prefab", Value::parse(kCharacterPrefab)},
            {"char1_skeleton", Value::parse(kSkeleton)}, {"scenario1_common_data", Value::parse(kCommon)}};
    }

    // Packs the documents as they stand at the moment of the call. The address only selects what a
    // reader will look for; the pack is the same for each address.
    engine::AssetContent Content(const std::string& address) const {
        std::vector<engine::ContentFile> files;
        for (const auto& [name, json] : documents)
            files.emplace_back(name, name, json);
        // The document list is not in name order (room1 stands before char1), so the files are
        // sorted before the pack takes them.
        std::sort(files.begin(), files.end(), [](auto& a, auto& b) { return a.Name() < b.Name(); });
        // The only sprite in the pack is Story/Portrait, which makes any other sprite key, such as
        // Story/Nowhere, a fault.
        auto pack = std::make_shared<const engine::LoadedPack>(
            "scenario1", "", std::move(files),
            std::vector<engine::SpritePtr>{engine::Sprite::Placeholder("Story/Portrait", 8, 8)});
        return engine::AssetContent(address, {pack});
    }
    // Returns a copy of the asset, so the result outlives the content object built here. As the
    // reader's result is cast without a runtime check, T must be the type its reader makes.
    template <class T>
    T Read(const std::string& address) const {
        engine::AssetContent content = Content(address);
        return *std::static_pointer_cast<const T>(AssetReaders::For<T>()(content));
    }

    // Name and JSON in the order written. Names have to be unique, because the tests look a
    // document up by comparing them.
    std::vector<std::pair<std::string, Value>> documents;
};

// Reads the entry, the room and the common data, and checks values whose written form differs from
// what the asset holds, along with defaults for fields left out.
TEST_F(ScenarioReadersTest, APackWithEveryRecordKindLoads) {
    ScenarioAssetDataSO entry = Read<ScenarioAssetDataSO>("scenario1");
    EXPECT_EQ(entry.ScenarioIndex(), 1);
    EXPECT_EQ(entry.characterName, "Mira");
    EXPECT_EQ(entry.AssetAddresses().size(), 3u);
    ASSERT_NE(entry.scenarioCompletionSprite, nullptr);
    // The entry does not write this sprite, and a field left out gives null, not an error.
    EXPECT_EQ(entry.scenarioIncompletionSprite, nullptr);
    EXPECT_FALSE(entry.isDownloaded);  // the authored flag is ignored

    ScenarioEntitySO room = Read<ScenarioEntitySO>("room1");
    EXPECT_EQ(room.entityId.Id(), "room1");
    ASSERT_EQ(room.EntityAssets().size(), 3u);
    // A written name is kept; the next line shows the fallback, where an asset without one takes
    // its item id.
    EXPECT_EQ(room.EntityAssets()[2]->name, "GoldLamp");
    EXPECT_EQ(room.EntityAssets()[0]->name, "wall_plain");
    EXPECT_EQ(room.EntityAssets()[1]->ItemUnlockData()->GetUnlockType(), PurchaseType::Free);
    // The price of 5 Note comes out as display text, a sprite tag for the currency followed by the
    // quantity.
    EXPECT_EQ(room.EntityAssets()[2]->ItemUnlockData()->GetUnlockCost(), "<sprite=3>5");
    // The wall has no unlock record, so callers must expect null here.
    EXPECT_EQ(room.EntityAssets()[0]->ItemUnlockData(), nullptr);
    // Looked up by slot key, not asset id: the slot lamp leads to the asset lamp_gold.
    EXPECT_EQ(room.AssetsDataSO()->GetItemByUniqueKey("lamp")->LumaroAssetId().Id(), "lamp_gold");
    const TasksDataSO& tasks = *room.TasksDataSO();
    EXPECT_EQ(tasks.versionHashId, "room-v1");
    // Both entries are dereferenced below, so a wrong count has to stop the test.
    ASSERT_EQ(tasks.tasks.size(), 2u);
    const TaskDataSO& sit = *tasks.tasks[0];
    // The task's index is separate from its place in the list: the first task has index 2 and the
    // second index 1.
    EXPECT_EQ(sit.TaskIndex(), 2);
    // The task holds operations of type 3 and type 0, in that order, and answers with the type of
    // the first.
    EXPECT_EQ(sit.OperationType(), OPERATION_TYPE::ADD_WITH_CHOICE);
    EXPECT_TRUE(sit.operationGroupData.IsCommandGroup());
    EXPECT_EQ(sit.operationGroupData.groupOperationType, GROUP_OPERATION_TYPE::SEQUENTIAL);
    // The two dialogue triggers are told apart by place: [4, 0] means tree 4 before the task and
    // tree 0 after it.
    EXPECT_EQ(sit.PreTaskDialogueTreeId(), 4);
    EXPECT_EQ(sit.PostTaskDialogueTreeId(), 0);
    EXPECT_EQ(sit.cameraOffset.y, 2.0f);
    EXPECT_EQ(sit.rewards, std::vector<RewardData>({RewardData("XP Point", 3)}));
    ASSERT_NE(sit.editButtonData, nullptr);
    EXPECT_TRUE(sit.editButtonData->isFlipped);
    // Written as the list [3, 4], while the camera offset above uses named x and y.
    EXPECT_EQ(sit.editButtonData->buttonPlacementLocalToEnvironment.x, 3.0f);
    // This level is written as the bare number 1 and reads the same as an object with a task
    // index.
    EXPECT_EQ(tasks.tasks[1]->TaskIndex(), 1);
    EXPECT_EQ(tasks.tasks[1]->taskEnvironment, ENVIRONMENT_TYPE::SALON);
    // The numbers are positions in the task list, not task indexes. With two tasks, 0 and 1 are
    // valid, and 2 is refused even though the first task has index 2.
    EXPECT_EQ(tasks.GetGroupTaskDataSO(0)->taskIndexes, (std::vector<int>{0, 1}));

    CommonScenarioDataSO common = Read<CommonScenarioDataSO>("scenario1_common_data");
    EXPECT_EQ(common.UnlockAreaIndex(), 2);
    EXPECT_EQ(common.TasksDataSO()->tasks[0]->OperationType(), OPERATION_TYPE::NEXT_SCENARIO);
    // No segment rewards are written, which reads as an empty list.
    EXPECT_TRUE(common.SegmentRewardData().empty());
    // One group from the room and one from the common data make two. The null in the middle shows
    // that a set of tasks may be absent.
    EXPECT_EQ(TaskSorter::CombineTaskGroups(room.TasksDataSO(), nullptr, common.TasksDataSO()).size(), 2u);
}

// Follows a template from JSON to live objects, then applies a saved look to it, and last builds a
// character from a template kept in its own document.
TEST_F(ScenarioReadersTest, TemplatesBuildTheirTreesWithWiredComponents) {
    ScenarioEntitySO room = Read<ScenarioEntitySO>("room1");
    ScenarioEntity* entity = room.GetInstantiatedItem();
    ASSERT_NE(entity, nullptr);
    // Asking twice must give the same entity; a second build would leave two trees in the world.
    EXPECT_EQ(room.GetInstantiatedItem(), entity);
    engine::GameObject& root = entity->gameObject();
    EXPECT_EQ(root.name(), "Room1");
    EXPECT_EQ(root.transform().localPosition().y, 1.0f);
    ASSERT_EQ(entity->itemObjects.size(), 2u);
    // Two children are called Sofa, and the path gives the first. The inactive flag on the next
    // line proves it, since only the first is written with active false.
    engine::GameObject* firstSofa = root.Find("Items/Sofa");
    EXPECT_FALSE(firstSofa->activeSelf());
    EXPECT_EQ(firstSofa->GetComponent<engine::SpriteRenderer>()->sortingOrder, 4);
    EXPECT_EQ(firstSofa->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Meta");
    Room* shell = root.GetComponent<Room>();
    // The component stores a path in JSON and a pointer once built, with paths counted from the
    // root object.
    EXPECT_EQ(shell->InstantiationParent(), &root.Find("Items")->transform());
    // An empty path means the root object itself, which is where the handler component sits.
    EXPECT_EQ(shell->RoomRendererHandler(), root.GetComponent<RoomRenderersHandler>());
    // The second id is written as an object with an id field, the first as plain text.
    EXPECT_EQ(shell->RoomItemIds()[1].Id(), "lamp_gold");

    // The saved look comes back: a placed item binds to the first object of its name, the rest are made.
    ScenarioEntity::ItemMap items;
    for (const std::shared_ptr<EntityAssetSO>& asset : room.EntityAssets())
        items[asset->ItemId().Id()] = asset;
    // Must come before Init and before the sofa is asked for, as this is the step that binds it to
    // its placed object.
    entity->LoadItems(items);
    EXPECT_EQ(room.EntityAssets()[1]->GetInstantiatedItem(nullptr), firstSofa->GetComponent<Item>());
    EntitySaveData saved;
    // Two slots match the room's assets; the third names an asset the room does not have, as an
    // outdated save might.
    saved.UpdateState({{"sofa", "sofa_red"}, {"lamp", "lamp_gold"}, {"rug", "rug_gone"}});
    // Created before Init so that it sees the messages logged during the call.
    engine::LogCapture log;
    entity->Init(saved);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Applying last state"));
    // An unknown id in the save is logged and skipped; the sofa and the lamp are still applied.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "rug_gone"));
    // This object was inactive in the template, so only the saved look can have switched it on.
    EXPECT_TRUE(firstSofa->activeSelf());
    EXPECT_TRUE(firstSofa->GetComponent<Item>()->IsSet);
    Item* lamp = room.EntityAssets()[2]->GetInstantiatedItem(nullptr);
    // The lamp has no placed object, so it is made from its own template and carries the
    // template's name, not the asset name GoldLamp.
    EXPECT_EQ(lamp->gameObject().name(), "Lamp");
    EXPECT_TRUE(lamp->IsSet);
    // Once made, the item is kept, and further requests give the same object.
    EXPECT_EQ(room.EntityAssets()[2]->GetInstantiatedItem(nullptr), lamp);
    EXPECT_EQ(&entity->ReadItem(LumaroId("lamp_gold")), room.EntityAssets()[2].get());
    // Asking for an unknown id directly throws, unlike Init, which goes on past it.
    EXPECT_THROW(entity->ReadItem(LumaroId("rug_gone")), engine::ContentError);

    ScenarioEntitySO character = Read<ScenarioEntitySO>("char1");
    engine::GameObject& figure = character.GetInstantiatedItem()->gameObject();
    EXPECT_EQ(figure.name(), "Char1");
    EXPECT_EQ(figure.GetComponent<Character>()->InstantiationParent(), &figure.Find("Body")->transform());
    engine::SkeletonAnimation* skeleton = figure.GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    // Valid only if the skeleton document was found through its name and attached to the
    // component.
    EXPECT_TRUE(skeleton->IsValid());
    EXPECT_EQ(skeleton->sortingOrder, 2);
    EXPECT_EQ(figure.Find("Body")->transform().localScale().x, 2.0f);
}

// Reading the room accepts an asset without a template, because a placed object may still be bound
// to it later. The error comes only when the object is needed first.
TEST_F(ScenarioReadersTest, AMissingTemplateRaisesWhenTheItemIsFirstAskedFor) {
    ScenarioEntitySO room = Read<ScenarioEntitySO>("room1");
    try {
        // LoadItems has not run, and sofa_red has no prefabItem, so there is neither an object to
        // give nor a template to make one from.
        room.EntityAssets()[1]->GetInstantiatedItem(nullptr);  // bound to no placed object yet
        FAIL();
    } catch (const std::logic_error& error) {
        // The whole text is compared, so the asset id in it must be exact.
        EXPECT_STREQ(error.what(), "Prefab not assigned at sofa_red");
    }
}

TEST_F(ScenarioReadersTest, BrokenFieldsAreNamedWithTheirAssetAndPath) {
    // The broken document and the address read are given separately, since a fault in char1_prefab
    // is only met by reading char1.
    struct Case {
        const char* document;
        std::function<void(Value&)> breakIt;
        const char* address;
        const char* message;  // a part of the error's text
    } cases[] = {
        {"room1", [](Value& v) { v["entityAssets"][2]["fixedItemId"] = "rug"; }, "room1",
         "room1: field 'entityAssets[2].fixedItemId' names no slot"},
        {"room1", [](Value& v) { v["entityAssets"][1]["itemId"] = "wall_plain"; }, "room1",
         "room1: field 'entityAssets[1].itemId' repeats"},
        {"room1",
         [](Value& v) { v["entityItemsDataSO"]["choiceControlledAssets"][1]["unique_save_key"] = "wall"; },
         "room1", "room1: field 'entityItemsDataSO.choiceControlledAssets[1].unique_save_key' repeats"},
        {"room1",
         [](Value& v) { v["entityItemsDataSO"]["defaultStateAssets"][0]["lumaroAssetId"] = "nothing"; },
         "room1", "field 'entityItemsDataSO.defaultStateAssets[0].lumaroAssetId' names no asset"},
        {"room1", [](Value& v) { v["entityAssets"][2]["itemUnlock"]["kind"] = "AdItemUnlock"; }, "room1",
         "field 'entityAssets[2].itemUnlock.kind' names an unknown unlock kind"},
        {"room1",
         [](Value& v) {
             // Text where a number belongs. The expected part stops at the field path, leaving the
             // wording after it open.
             v["entityAssets"][2]["itemUnlock"]["currencyPurchaseData"]["currencyData"]["quantity"] = "five";
         },
         "room1", "field 'entityAssets[2].itemUnlock.currencyPurchaseData.currencyData.quantity'"},
        {"room1", [](Value& v) { v["entityAssets"][0]["targetChoiceSprite"] = "Story/Nowhere"; }, "room1",
         "field 'entityAssets[0].targetChoiceSprite' names no sprite"},
        {"room1", [](Value& v) { v["tasksDataSO"]["tasks"][1]["taskEnvironment"] = 9; }, "room1",
         "field 'tasksDataSO.tasks[1].taskEnvironment' must be from -1 to 4"},
        {"room1",
         [](Value& v) {
             // Breaks the second operation of the first task, so the path must carry the right
             // index at each level and not just zeros.
             v["tasksDataSO"]["tasks"][0]["operationGroupData"]["taskOperationsData"][1]["operationItems"][0]
              ["fixedItemId"] = "rug";
         },
         "room1",
         "field "
         "'tasksDataSO.tasks[0].operationGroupData.taskOperationsData[1].operationItems[0].fixedItemId'"},
        {"room1",
         [](Value& v) {
             // The list is present but empty, a different fault from leaving the field out.
             v["tasksDataSO"]["tasks"][1]["operationGroupData"]["taskOperationsData"] = Value::array();
         },
         "room1", "field 'tasksDataSO.tasks[1].operationGroupData.taskOperationsData' is empty"},
        {"room1", [](Value& v) { v["tasksDataSO"]["groupTaskDatas"][0]["taskIndexes"][1] = 2; }, "room1",
         "field 'tasksDataSO.groupTaskDatas[0].taskIndexes[1]' is not a position"},
        {"room1", [](Value& v) { v["tasksDataSO"]["tasks"][0]["dialogueTriggers"] = Value::array({1}); },
         "room1", "field 'tasksDataSO.tasks[0].dialogueTriggers' must hold two"},
        {"room1",
         [](Value& v) {
             // Hits the second of the two objects named Sofa. The object path in the message,
             // Room1/Items/Sofa, fits both, so the children[1] in the field path is what tells
             // them apart.
             v["scenarioEntityPrefab"]["children"][0]["children"][1]["components"][0]["kind"] = "Sofa3D";
         },
         "room1",
         "field 'scenarioEntityPrefab.children[0].children[1].components[0].kind' names an unknown component "
         "kind "
         "'Sofa3D' on object 'Room1/Items/Sofa'"},
        {"room1",
         [](Value& v) { v["scenarioEntityPrefab"]["components"][0]["itemObjects"][1] = "Items/Rug"; },
         "room1", "field 'scenarioEntityPrefab.components[0].itemObjects[1]' names no object 'Items/Rug'"},
        {"room1",
         [](Value& v) { v["scenarioEntityPrefab"]["components"][1]["roomRenderersHandler"] = "Items"; },
         "room1", "has no RoomRenderersHandler"},
        {"room1", [](Value& v) { v["scenarioEntityPrefab"]["components"].erase(0); }, "room1",
         "room1: field 'scenarioEntityPrefab' has no ScenarioEntity on its root object 'Room1'"},
        {"room1", [](Value& v) { v["entityAssets"][0]["prefabItem"]["components"] = Value::array(); },
         "room1", "field 'entityAssets[0].prefabItem' has no Item"},
        {"room1", [](Value& v) { v["scenarioEntityPrefab"]["children"][0]["position"] = "up"; }, "room1",
         "field 'scenarioEntityPrefab.children[0].position' must be an object"},
        {"room1", [](Value& v) { v.erase("entityId"); }, "room1", "room1: field 'entityId' is missing"},
        {"char1_prefab", [](Value& v) { v["components"][2]["animation"] = "Dance"; }, "char1",
         "char1_prefab: field 'components[2].animation' names no animation"},
        {"char1", [](Value& v) { v["scenarioEntityPrefab"] = "char9_prefab"; }, "char1",
         "char1: field 'scenarioEntityPrefab' names no document 'char9_prefab'"},
        {"scenario1", [](Value& v) { v["scenarioAssetAddresses"][1] = "char 1"; }, "scenario1",
         "scenario1: field 'scenarioAssetAddresses[1]' is not an address"},
        {"scenario1", [](Value& v) { v["scenarioIndex"] = 0; }, "scenario1",
         "field 'scenarioIndex' must be 1"},
        {"scenario1_common_data", [](Value& v) { v["unlockArea"] = "two"; }, "scenario1_common_data",
         "scenario1_common_data: field 'unlockArea'"},
    };
    // Kept unedited so that each case starts from it and faults do not pile up.
    const auto original = documents;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        documents = original;
        // A name that matches no document changes nothing; the read then succeeds and the case
        // fails below.
        for (auto& [name, json] : documents)
            if (name == c.document) c.breakIt(json);
        // Built after the edit, because the pack copies the documents as they are now. It stands
        // outside the try block, as the fault is expected from the reader and not from packing.
        engine::AssetContent content = Content(c.address);
        // The reader follows from the address: one starting with 'scenario' is common data if it
        // contains 'common' and the catalog entry otherwise, and the rest, such as room1 and
        // char1, are entities. The type test is needed because the cases are plain data and cannot
        // carry a template argument.
        AssetReader reader = std::string(c.address).rfind("scenario", 0) == 0
                                 ? (std::string(c.address).find("common") != std::string::npos
                                        ? AssetReaders::For<CommonScenarioDataSO>()
                                        : AssetReaders::For<ScenarioAssetDataSO>())
                                 : AssetReaders::For<ScenarioEntitySO>();
        try {
            // The result is dropped; only the exception matters.
            reader(content);
            ADD_FAILURE() << "read without an error";
        } catch (const engine::ContentError& error) {
            // Prints the full error when the expected part is not in it, so a changed wording can
            // be read straight from the test output.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace game
