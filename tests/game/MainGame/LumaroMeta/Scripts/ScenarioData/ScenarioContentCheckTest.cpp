/*
 * Turns the packs under the content folder into editable JSON and picture bytes, builds a
 * scenario's assets from them and runs the content check over the result. The fixture's
 * constructor fills the in-memory packs; Load then goes through Read and Pack, which make loaded
 * packs on demand and cache them by name. An edit to a document therefore counts only if it comes
 * before that pack is first loaded, or after the cache is cleared. Two tests load scenarios 1 and
 * 2 unedited and go on to build and play their objects, while the last breaks one document per
 * case and compares the error text.
 */
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioContentCheck.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetContent.h"
#include "engine/assets/PackCatalog.h"
#include "engine/assets/PackFile.h"
#include "engine/content/ContentError.h"
#include "engine/files/Files.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/rig/AttachmentRenderer.h"
#include "engine/rig/SkeletonComponent.h"
#include "engine/world/SpriteRenderer.h"
#include "game/MainGame/AssetManagement/AssetAddress.h"
#include "game/MainGame/AssetManagement/AssetReaders.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Item.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Room.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/EntitySaveData.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntity.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioReaders.h"
#include "game/MainGame/Managers/Helpers/CoroutineRunner.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::json::Value;

const fs::path kContent = fs::path(BLOOMVALE_SOURCE_DIR) / "content";

/// The shipped packs, their documents open to one edit before a scenario is
/// read from them as the loaders read it.
class ScenarioContentCheckTest : public EngineWorldTest {
protected:
    // The sprite root and the readers are set up first, because both are global to the process and
    // Load relies on them. Documents are parsed here but turned into assets only when Load asks,
    // which leaves a test room to edit them.
    ScenarioContentCheckTest() {
        engine::SpriteLibrary::SetRoot(kContent.string());
        ScenarioReaders::Register();
        const fs::path catalogFile = kContent / "Packs/catalog.json";
        // An unreadable catalog file reaches the parser as empty text, so the problem shows up as
        // whatever Parse makes of that.
        catalog = engine::PackCatalog::Parse("catalog", engine::Files::ReadAll(catalogFile).value_or(""));
        // Only the keys are kept: the check needs to know whether an address exists, not where it
        // leads. This set is what lets it refuse 'room9' in a scenario's address list.
        for (const auto& [key, address] : catalog.addresses)
            addresses.insert(key);
        for (const auto& [name, pack] : catalog.packs) {
            // The pack's map key serves as its name throughout the fixture, while the file to open
            // comes from the catalog entry.
            std::string bytes = engine::Files::ReadAll(kContent / "Packs" / pack.file).value_or("");
            for (engine::PackFile::Entry& entry : engine::PackFile::Read(name, bytes)) {
                if (entry.kind == "json") documents[name][entry.name] = Value::parse(entry.bytes);
                // A picture and its sidecar are separate entries under one name. Indexing the map
                // creates the pair on whichever comes first, so their order in the pack does not
                // matter, and a picture with no sidecar keeps an empty second half.
                if (entry.kind == "png") pictures[name][entry.name].first = entry.bytes;
                if (entry.kind == "sidecar") pictures[name][entry.name].second = entry.bytes;
            }
        }
        // Wallet ids are read from the content folder itself, not from the packs, so edits to
        // documents never change which reward ids are accepted.
        wallet = ScenarioContentCheck::WalletIds(engine::ContentFolder(kContent));
    }
    // The sprite root outlives the fixture, so it is put back to the relative folder for tests
    // that run later in the same process.
    ~ScenarioContentCheckTest() override { engine::SpriteLibrary::SetRoot("content"); }

    /// One document of a pack, to break before Load.
    Value& Document(const std::string& name) {
        // Packs are searched in name order and the first one holding the name wins. The reference
        // points into the documents map, so it must not be kept across a reassignment of that map.
        for (auto& [pack, named] : documents)
            if (named.count(name) != 0) return named[name];
        // A mistyped name in a test ends here rather than adding an empty document, which plain
        // indexing would do without a word.
        throw std::logic_error("no document " + name);
    }

    // Builds a pack from the current documents and pictures on first request and hands the same
    // object back afterwards. Later edits to its documents are not seen until the cache entry is
    // gone.
    std::shared_ptr<const engine::LoadedPack> Pack(const std::string& name) {
        if (loaded.count(name) != 0) return loaded[name];
        std::vector<engine::ContentFile> files;
        // The map yields documents in name order, so the pack gets its files sorted without a
        // separate sort. A pack that has pictures but no documents gives an empty list here.
        for (const auto& [document, json] : documents[name])
            files.emplace_back(document, name + ":" + document, json);
        std::vector<engine::SpritePtr> sprites;
        // The first half of the pair is the png, the second its sidecar; both are decoded again
        // whenever the pack is rebuilt.
        for (const auto& [sprite, bytes] : pictures[name])
            sprites.push_back(engine::SpriteLibrary::FromBytes(sprite, bytes.first, bytes.second, name));
        return loaded[name] = std::make_shared<const engine::LoadedPack>(name, "", std::move(files), sprites);
    }

    // Finds the packs that serve the address, wraps them as one content object and runs the reader
    // registered for T. The reader's result is cast without a runtime check, so the type asked for
    // must be the type its reader makes; using T for both the lookup and the cast keeps the two in
    // step.
    template <class T>
    std::shared_ptr<const T> Read(const AssetAddress& address) {
        std::vector<std::shared_ptr<const engine::LoadedPack>> packs;
        // One address may draw on several packs; they are passed on in the order the catalog gives
        // them.
        for (const engine::PackEntry* pack : catalog.PacksFor(address.bundleKey))
            packs.push_back(Pack(pack->name));
        engine::AssetContent content(address.bundleKey, packs);
        return std::static_pointer_cast<const T>(AssetReaders::For<T>()(content));
    }

    /// Reads scenario n's six assets, as the loaders do, and checks them.
    ScenarioContent Load(int n) {
        ScenarioContent scenario;
        // The requested number is stored apart from the entry asset, which carries an index of its
        // own that a test can compare with it.
        scenario.scenarioIndex = n;
        scenario.entry = Read<ScenarioAssetDataSO>(AssetAddress::GenerateScenarioMapAddress(n));
        scenario.character = Read<ScenarioEntitySO>(AssetAddress::GenerateCharacterAddress(n));
        scenario.clips = Read<CharacterAnimationDataSO>(AssetAddress::GenerateAnimationDataAssetAddress(n));
        scenario.room = Read<ScenarioEntitySO>(AssetAddress::GenerateRoomAddress(n));
        scenario.common = Read<CommonScenarioDataSO>(AssetAddress::GenerateCommonScenarioDataAddress(n));
        scenario.dialogue = Read<DialogueAsset>(AssetAddress::GenerateDialogueAddress(n));
        // The check runs last because it compares assets with each other, such as a room's
        // dialogue triggers with the trees in the dialogue. Faults a reader finds have already
        // thrown by now, so a broken document can surface either in a read above or here.
        ScenarioContentCheck::Check(scenario, addresses, wallet);
        return scenario;
    }

    engine::PackCatalog catalog;
    // Address keys of the catalog, handed to the check.
    std::set<std::string> addresses;
    std::set<std::string> wallet;
    std::map<std::string, std::map<std::string, Value>> documents;  // pack -> name -> json
    std::map<std::string, std::map<std::string, std::pair<std::string, std::string>>>
        pictures;  // png, sidecar
    // Packs already built, by name. Clear this after changing documents, or Pack returns objects
    // made from the old JSON.
    std::map<std::string, std::shared_ptr<const engine::LoadedPack>> loaded;
};

// Builds the entity from its template and puts on its default look, as a
// new player first sees it; answers the asset ids whose objects show.
std::set<std::string> DefaultLook(const ScenarioEntitySO& entity) {
    // The first call builds the object tree and later calls answer the same entity, so a caller
    // can reach the objects dressed here through the entity asset again.
    ScenarioEntity* built = entity.GetInstantiatedItem();
    ScenarioEntity::ItemMap items;
    for (const std::shared_ptr<EntityAssetSO>& asset : entity.EntityAssets())
        items[asset->ItemId().Id()] = asset;
    // Loading ties the assets to the objects placed in the template and must come before Init. An
    // asset with no template of its own cannot give its object until it is tied to a placed one.
    built->LoadItems(items);
    EntitySaveData saved;
    std::vector<ItemSaveStateData> look;
    // The default slots are written as if a player had saved them, slot key with asset id, so the
    // default look goes through the same Init path as a stored one.
    for (const ItemData& slot : entity.AssetsDataSO()->DefaultStateItemsData())
        look.push_back({slot.UniqueDataSaveKey(), slot.LumaroAssetId().Id()});
    saved.UpdateState(look);
    built->Init(saved);
    std::set<std::string> shown;
    // Activity in the hierarchy is asked for, not the object's own flag, so an item under a
    // switched-off parent counts as hidden.
    for (const std::shared_ptr<EntityAssetSO>& asset : entity.EntityAssets())
        if (asset->GetInstantiatedItem(nullptr)->gameObject().activeInHierarchy())
            shown.insert(asset->ItemId().Id());
    return shown;
}

// A failed ASSERT leaves the whole test, so the remaining assets and scenarios are then not looked
// at; the EXPECT lines let the loops go on.
TEST_F(ScenarioContentCheckTest, BothShippedScenariosPassTheChecksAndBuildInTheirDefaultLook) {
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        ScenarioContent scenario = Load(n);
        EXPECT_EQ(scenario.entry->scenarioIndex, n);

        // Every asset is an object placed in its entity's template, with a
        // picture in the world and on its choice button; the default look
        // shows exactly the default slots.
        for (const ScenarioEntitySO* entity : {scenario.room.get(), scenario.character.get()}) {
            // Comparing sets catches both faults at once: a default item that stays hidden and
            // another item that shows when it should not.
            std::set<std::string> expected;
            for (const ItemData& slot : entity->AssetsDataSO()->DefaultStateItemsData())
                expected.insert(slot.LumaroAssetId().Id());
            EXPECT_EQ(DefaultLook(*entity), expected) << entity->name;
            for (const std::shared_ptr<EntityAssetSO>& asset : entity->EntityAssets()) {
                Item* item = asset->GetInstantiatedItem(nullptr);
                // Pins the depth of the tree: entity root, then one container, then the item. An
                // item hung directly on the root or nested deeper fails.
                EXPECT_EQ(item->transform().parent()->parent(), &entity->GetInstantiatedItem()->transform());
                // A look of the boned character swaps parts its figure has; anything else is a picture.
                if (const auto* look = item->GetComponent<engine::AttachmentRenderer>()) {
                    const engine::SkeletonComponent* figure = look->Figure();
                    // Has to be an ASSERT, since the loop below goes through the figure's
                    // skeleton.
                    ASSERT_TRUE(figure != nullptr && figure->skeleton() != nullptr) << asset->ItemId().Id();
                    EXPECT_FALSE(look->attachments.empty()) << asset->ItemId().Id();
                    // Each pair is a slot and an attachment name, and the skeleton must know that
                    // very combination; a valid attachment under the wrong slot fails too.
                    for (const auto& [slot, attachment] : look->attachments)
                        EXPECT_TRUE(figure->skeleton()->GetAttachment(slot, attachment))
                            << asset->ItemId().Id() << ": " << slot << "/" << attachment;
                } else {
                    const auto* picture = item->GetComponent<engine::SpriteRenderer>();
                    ASSERT_NE(picture, nullptr) << asset->ItemId().Id();
                    EXPECT_NE(picture->sprite, nullptr) << asset->ItemId().Id();
                }
                // Asked of default items as well as choices, so every asset needs a button
                // picture.
                EXPECT_NE(asset->ChoiceSprite(), nullptr) << asset->ItemId().Id();
            }
        }
        Room* room = scenario.room->GetInstantiatedItem()->GetComponent<Room>();
        // Guards the dereference on the next line; the Room component must sit on the entity's
        // root object.
        ASSERT_NE(room, nullptr);
        EXPECT_FALSE(room->RoomItemIds().empty());
    }
}

// Every component and effect kind written in a document, group members included.
void CollectKinds(const Value& json, std::set<std::string>& kinds) {
    // A kind that is not a string is passed over, since the walk covers whole documents and not
    // just component lists.
    if (json.is_object() && json.contains("kind") && json["kind"].is_string())
        kinds.insert(json["kind"].get<std::string>());
    // For arrays, items() gives the index as key, so one loop serves both containers. Plain values
    // end the recursion.
    if (json.is_object() || json.is_array())
        for (const auto& [key, value] : json.items())
            CollectKinds(value, kinds);
}

// Covers two things: that the content as a whole writes each listed kind at least once, and that
// setting and unsetting each item calls back once per request.
TEST_F(ScenarioContentCheckTest, TheShippedItemsUseEveryEffectAndEveryListPlaysToItsEnd) {
    std::set<std::string> kinds;
    // Goes over the documents of all packs in the catalog, so a kind may be found in any of them.
    for (const auto& [pack, named] : documents)
        for (const auto& [name, json] : named)
            CollectKinds(json, kinds);
    for (const char* kind : {"InstantFloatFxEffect",
                             "InstantFloatFxEffectGroup",
                             "InstantBoolFxEffect",
                             "InstantBoolFxEffectGroup",
                             "InstantColorFxEffect",
                             "InstantColorFxEffectGroup",
                             "InstantTexFxEffect",
                             "InstantVector4FxEffect",
                             "InstantVector4FxEffectGroup",
                             "InstantBlendShapeFxEffect",
                             "InstantTransformControlFxEffect",
                             "ToggleGOFxEffect",
                             "AnimationFxEffect",
                             "RigFxEffect",
                             "ItemFxEffectGroup",
                             "DelayCoroutineFXEffect",
                             "ParticleFxEffect",
                             "ScaleCoroutineItemFx",
                             "MaterialFloatPropertyCoroutineFX",
                             "MaterialFloatPropertyCoroutineFXGroup",
                             "MaterialColorPropertyFx",
                             "BlendShapFxEffect",
                             "CustomAnimatorFxEffect",
                             "SplineWalker",
                             "SplineWalkerCoroutineFxEffect",
                             "ItemHighlightFxEffect",
                             "BlendShapMovementEffect",
                             "SplineDecorator",
                             "SplineParticleWalker",
                             "FrameAnimation",
                             "ItemSpawnFx",
                             "RotateWithCurve",
                             "OnK"})
        EXPECT_EQ(kinds.count(kind), 1u) << kind;

    // Added before the first item plays, and once for both scenarios.
    engine::GameObject::Create("CoroutineRunner").AddComponent<CoroutineRunner>();
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        ScenarioContent scenario = Load(n);
        for (const ScenarioEntitySO* entity : {scenario.room.get(), scenario.character.get()}) {
            // Called for its effect, not its answer: it builds the entity and binds the items, so
            // that each asset can give its object below.
            DefaultLook(*entity);
            for (const std::shared_ptr<EntityAssetSO>& asset : entity->EntityAssets()) {
                SCOPED_TRACE(asset->ItemId().Id());
                Item* item = asset->GetInstantiatedItem(nullptr);
                item->Init();
                // Brings each item to the same unset start, whether or not the default look showed
                // it. The empty callback keeps this step out of the count.
                item->InstantUnsetItem({});
                int ends = 0;
                item->SetItem([&] { ++ends; });
                // Lets the world run so that timed effects can finish. The set and the unset each
                // get the same span, and the object must have its final active state by the end of
                // it.
                Advance(2.0);
                EXPECT_TRUE(item->gameObject().activeSelf());
                item->UnsetItem([&] { ++ends; });
                Advance(2.0);
                EXPECT_FALSE(item->gameObject().activeSelf());
                // No time passes between these two calls and the checks, so the instant versions
                // must call back without waiting for a frame.
                item->InstantSetItem([&] { ++ends; });
                item->InstantUnsetItem([&] { ++ends; });
                // One callback each from set, unset, instant set and instant unset. A list that
                // never ends gives fewer than four, and one that ends twice gives more.
                EXPECT_EQ(ends, 4);
                EXPECT_EQ(item->effectCounters, (std::array<int, 4>{0, 0, 0, 0}));
            }
        }
    }
}

// Each case breaks one field of otherwise unchanged content, so the expected message can only come
// from that edit.
TEST_F(ScenarioContentCheckTest, EachKindOfFaultNamesThePackAssetAndTheField) {
    using Edit = std::function<void(Value&)>;
    // Steps down to one operation of one task: (v, 1, 0) is tasks[1], taskOperationsData[0]. The
    // written return type matters, because without it the lambda would return a copy and the edit
    // would be lost.
    auto operation = [](Value& v, int task, int op) -> Value& {
        return v["tasksDataSO"]["tasks"][task]["operationGroupData"]["taskOperationsData"][op];
    };
    // The asset named in the message need not be the document that was edited: giving a char2 task
    // the index 3 is reported on room2, whose own task already has it.
    struct Case {
        const char* document;
        Edit breakIt;
        const char* message;  // a part of the error's text
    } cases[] = {
        {"room1",
         [](Value& v) { v["entityItemsDataSO"]["choiceControlledAssets"][0]["unique_save_key"] = "wall"; },
         "room1: field 'entityItemsDataSO.choiceControlledAssets[0].unique_save_key' repeats the slot key"},
        {"room1", [](Value& v) { v["entityAssets"][3]["fixedItemId"] = "rug"; },
         "room1: field 'entityAssets[3].fixedItemId' names no slot"},
        {"char1", [](Value& v) { v["entityAssets"][1]["itemId"] = "HeadBrown"; },
         "char1: field 'entityAssets[1].itemId' repeats the asset id"},
        {"room1", [&](Value& v) { operation(v, 0, 0)["operationItems"][0]["fixedItemId"] = "rug"; },
         "room1: field "
         "'tasksDataSO.tasks[0].operationGroupData.taskOperationsData[0].operationItems[0].fixedItemId' "
         "names no slot"},
        {"room1", [&](Value& v) { operation(v, 1, 0)["operationType"] = 4; },
         "room1: field 'tasksDataSO.tasks[1].operationGroupData.taskOperationsData[0].operationType' is "
         "REVEAL"},
        {"scenario1_common_data",
         [](Value& v) {
             // Replaces the whole operation, items included, so that the type is the fault: 0 is
             // ADD, which common data may not hold.
             v["commonScenarioTasksDataSO"]["tasks"][0]["operationGroupData"]["taskOperationsData"][0] =
                 Value::parse(R"({"operationType": 0, "operationItems": [{"fixedItemId": "wall"}]})");
         },
         "scenario1_common_data: field "
         "'commonScenarioTasksDataSO.tasks[0].operationGroupData.taskOperationsData[0].operationType' is "
         "ADD"},
        {"scenario2_common_data",
         [](Value& v) { v["commonScenarioTasksDataSO"]["groupTaskDatas"][0]["groupIndex"] = 0; },
         "scenario2_common_data: field 'commonScenarioTasksDataSO.groupTaskDatas[0].groupIndex' is 0: the "
         "reveal"},
        {"char2", [](Value& v) { v["tasksDataSO"]["tasks"][1]["taskLevel"]["taskIndex"] = 3; },
         "room2: field 'tasksDataSO.tasks[3].taskLevel' repeats task index 3 of char2"},
        {"room1", [](Value& v) { v["tasksDataSO"]["groupTaskDatas"][0]["taskIndexes"][3] = 4; },
         "room1: field 'tasksDataSO.groupTaskDatas[0].taskIndexes[3]' is not a position"},
        {"room2", [](Value& v) { v["tasksDataSO"]["groupTaskDatas"][1]["taskIndexes"] = Value::array(); },
         "room2: field 'tasksDataSO.tasks[4]' is in no group"},
        {"char1",
         [&](Value& v) {
             // The higher index goes first; erasing 1 before 2 would move the last item down and
             // leave index 2 past the end of a three-item list.
             operation(v, 0, 0)["operationItems"].erase(2);
             operation(v, 0, 0)["operationItems"].erase(1);
         },
         "char1: field 'tasksDataSO.tasks[0].operationGroupData.taskOperationsData[0].operationItems' needs "
         "the look"},
        {"room2", [](Value& v) { v["tasksDataSO"]["tasks"][2].erase("editButtonData"); },
         "room2: field 'tasksDataSO.tasks[2].editButtonData' is missing: a task with choices"},
        {"room1",
         [](Value& v) {
             // Borrows a well-formed button from the next task, so its presence is the fault and
             // not its contents.
             v["tasksDataSO"]["tasks"][0]["editButtonData"] = v["tasksDataSO"]["tasks"][1]["editButtonData"];
         },
         "room1: field 'tasksDataSO.tasks[0].editButtonData' is set, but the task offers no choices"},
        {"room1", [](Value& v) { v["tasksDataSO"]["tasks"][1]["dialogueTriggers"][1] = 9; },
         "room1: field 'tasksDataSO.tasks[1].dialogueTriggers' names tree 'T_9', which dialogue1 lacks"},
        {"dialogue2", [](Value& v) { v["dialogueContainers"][0]["treeId"] = "Opening"; },
         "dialogue2: field 'dialogueContainers' has no tree 'Initial'"},
        {"dialogue1", [](Value& v) { v["dialoguePerSegments"].erase(2); },
         "dialogue1: field 'dialoguePerSegments' has no tree for segment 2"},
        {"dialogue1", [](Value& v) { v["dialoguePerSegments"][0]["dialogueTreeID"] = "Segment9"; },
         "dialogue1: field 'dialoguePerSegments[0].dialogueTreeID' names no tree 'Segment9'"},
        {"dialogue1",
         [](Value& v) { v["dialogueContainers"][0]["dialogues"][1]["nextDialogueData"] = "T_1_9"; },
         "dialogue1: field 'dialogueContainers[0].dialogues[1].nextDialogueData' names no entry"},
        {"char1_animations_data",
         [](Value& v) {
             // The clip name is valid text, and only the comparison with the character's skeleton
             // can refuse it.
             v["taskAnimationsData"][0]["postTaskAnimationClipData"]["animationClipData"]["Id"] = "Dance";
         },
         "char1_animations_data: field "
         "'taskAnimationsData[0].postTaskAnimationClipData.animationClipData.Id' names no "
         "animation of the skeleton"},
        {"char2_skeleton", [](Value& v) { v["animations"].erase(1); },
         "char2: field 'scenarioEntityPrefab' has a skeleton 'char2_skeleton' without the animation "
         "'Idle_Sad'"},
        {"room2", [](Value& v) { v["tasksDataSO"]["tasks"][0]["rewards"][0]["rewardId"] = "Coins"; },
         "room2: field 'tasksDataSO.tasks[0].rewards[0].rewardId' names no wallet id: 'Coins'"},
        {"room1", [](Value& v) { v["entityAssets"][4]["targetChoiceSprite"] = "Story/S1/SofaPink"; },
         "room1: field 'entityAssets[4].targetChoiceSprite' names no sprite"},
        {"room1",
         [](Value& v) {
             // The steps taken here match the field path in the message, children and components
             // counted from zero.
             v["scenarioEntityPrefab"]["children"][0]["components"][0]["sprite"] = "Story/S1/Parquet";
         },
         "room1: field 'scenarioEntityPrefab.children[0].components[0].sprite' names no sprite"},
        {"scenario2", [](Value& v) { v["scenarioAssetAddresses"][3] = "room9"; },
         "scenario2: field 'scenarioAssetAddresses' lacks 'room2'"},
        {"scenario2", [](Value& v) { v["scenarioAssetAddresses"].push_back("room9"); },
         "scenario2: field 'scenarioAssetAddresses[6]' names no address of the pack catalog: 'room9'"},
        {"room1", [](Value& v) { v["tasksDataSO"].erase("versionHashId"); },
         "room1: field 'tasksDataSO.versionHashId' is empty"},
    };
    // A full copy of the unedited documents, taken before the first case breaks anything.
    const auto original = documents;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        documents = original;
        // Without this, Load would reuse the packs of an earlier case and the new edit would have
        // no effect. Pictures need no reset because no case changes them.
        loaded.clear();
        // Outside the try block, so an unknown document name ends the test instead of passing for
        // a content error.
        c.breakIt(Document(c.document));
        // The scenario is picked by a digit in the name: 'scenario2_common_data' gives 2 and
        // 'room1' gives 1. A name without a 2 falls to scenario 1.
        const int n = std::string(c.document).find('2') != std::string::npos ? 2 : 1;
        try {
            Load(n);
            // Reached only when Load accepts the broken content; the loop then carries on with the
            // next case.
            ADD_FAILURE() << "loaded without an error";
        } catch (const engine::ContentError& error) {
            // A substring is enough, so text before or after the expected part may vary.
            // Exceptions of other types are not caught here and fail the test.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace game
