/*
 * Turns a scenario's content nodes into the typed records the game works with, stopping at the
 * first fault. Register connects the readers to asset loading and the component kinds to
 * templates; from there the Read methods descend through nested nodes, small helpers building the
 * inner records. Order matters within an entity: slots come first, because assets and task
 * operations are checked against their keys. Component kinds work in two steps: reading checks the
 * fields and returns a function, and that function later adds the component to an object, leaving
 * links to other objects to build.Later.
 */
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioReaders.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/rig/SkeletonAnimation.h"
#include "game/MainGame/AssetManagement/AssetReaders.h"
#include "game/MainGame/AssetManagement/TemplateReader.h"
#include "game/MainGame/LumaroMeta/Scripts/Character/CharacterItemBone.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialoguePanelReaders.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueReaders.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Character.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Item.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/ItemEffectReaders.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Room.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/CurrencyItemUnlock.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/FreeItemUnlock.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/PurchaseItemUnlock.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntity.h"

namespace game {
namespace {

// The empty test is needed because all_of accepts an empty range. Letters, digits and underscores
// pass, so "char1_animations_data" is an address while "char 1" is not.
bool IsAddress(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; });
}

// A null field gives the fallback without a range test. Otherwise the number must lie between
// lowest and highest, both included, before it is cast. The callers write the bounds out by hand,
// so a new enum value outside them is refused until the bounds at the call are widened.
template <class E>
E ReadEnum(const ContentNode& owner, const char* field, E fallback, int lowest, int highest) {
    ContentNode node = owner.Field(field);
    if (node.IsNull()) return fallback;
    const int value = node.As<int>();
    if (value < lowest || value > highest)
        node.Fail("must be from " + std::to_string(lowest) + " to " + std::to_string(highest));
    return static_cast<E>(value);
}

// The id must be present and hold at least one character that is not a space; an empty id fails
// too, as all_of is true for it.
LumaroId RequireId(const ContentNode& owner, const char* field) {
    LumaroId id = owner.Require<LumaroId>(field);
    if (std::all_of(id.id.begin(), id.id.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
        owner.Field(field).Fail("is blank");
    return id;
}

// The caller owns the key set and passes the same one for both lists, so a slot key must be unique
// across the two and not just within one. A key "hat" among the default slots makes a second "hat"
// among the choice slots fail.
std::vector<ItemData> ReadSlots(const ContentNode& items, const char* field, std::set<std::string>& keys) {
    std::vector<ItemData> slots;
    for (const ContentNode& entry : items.List(field)) {
        ItemData slot{RequireId(entry, "unique_save_key"), RequireId(entry, "lumaroAssetId")};
        if (!keys.insert(slot.UniqueDataSaveKey()).second)
            entry.Field("unique_save_key").Fail("repeats the slot key '" + slot.UniqueDataSaveKey() + "'");
        slots.push_back(std::move(slot));
    }
    return slots;
}

std::shared_ptr<ItemsDataSO> ReadItems(const ContentNode& items) {
    auto made = std::make_shared<ItemsDataSO>();
    // The name is put together from the document and the field path, so the record can be traced
    // back to where it was nested.
    made->name = items.Asset() + ": " + items.Path();
    std::set<std::string> keys;
    made->defaultStateAssets = ReadSlots(items, "defaultStateAssets", keys);
    made->choiceControlledAssets = ReadSlots(items, "choiceControlledAssets", keys);
    return made;
}

// A wallet or item id as its text, or as the record {"stringId": ...}.
RewardData ReadReward(const ContentNode& reward) {
    ContentNode id = reward.Field("rewardId");
    if (id.IsNull()) id.Fail("is missing");
    RewardData made;
    // Both spellings give the same id: plain text is wrapped in a ComponentId, anything else is
    // read as a record.
    made.rewardId = id.Json().is_string() ? ComponentId(id.As<std::string>()) : id.As<ComponentId>();
    if (made.rewardId.IsEmpty()) id.Fail("is blank");
    made.quantity = reward.Require<int>("quantity");
    return made;
}

// A null node is allowed and gives a null pointer, meaning the asset names no unlock. The free and
// purchase kinds carry no data of their own and return early, so past the kind tests only a
// currency unlock is left.
std::shared_ptr<BaseItemUnlock> ReadUnlock(const ContentNode& unlock) {
    if (unlock.IsNull()) return nullptr;
    const std::string kind = unlock.RequireText("kind");
    if (kind == "FreeItemUnlock") return std::make_shared<FreeItemUnlock>();
    if (kind == "PurchaseItemUnlock") return std::make_shared<PurchaseItemUnlock>();
    if (kind != "CurrencyItemUnlock")
        unlock.Field("kind").Fail("names an unknown unlock kind '" + kind + "'");
    ContentNode price = unlock.Field("currencyPurchaseData").Field("currencyData");
    if (price.IsNull()) price.Fail("is missing");
    auto data = std::make_shared<CurrencyPurchaseDataSO>();
    // A price has the same shape as a reward, so ReadReward parses it. The limit on the quantity
    // is added here because it belongs to prices: 0 fails and 1 passes.
    data->currencyData = ReadReward(price);
    if (data->currencyData.quantity <= 0) price.Field("quantity").Fail("must be above 0");
    auto made = std::make_shared<CurrencyItemUnlock>();
    made->currencyPurchaseData = std::move(data);
    return made;
}

// Reads one look an entity can show. Here fixedItemId only has to be present; ReadScenarioEntity
// checks that it names a slot. The name falls back to the item id, and itemName is the text
// ScenarioEntity::LoadItems compares with the names of placed objects.
std::shared_ptr<EntityAssetSO> ReadEntityAsset(const ContentNode& entry) {
    auto asset = std::make_shared<EntityAssetSO>();
    asset->itemId = RequireId(entry, "itemId");
    asset->name = entry.Get<std::string>("name", asset->itemId.Id());
    asset->fixedItemId = entry.RequireText("fixedItemId");
    asset->targetChoiceSprite = entry.SpriteField("targetChoiceSprite");
    if (entry.Has("prefabItem")) asset->prefabItem = TemplateReader::Read(entry.Field("prefabItem"), "Item");
    asset->itemName = entry.Get<std::string>("itemName");
    asset->itemUnlock = ReadUnlock(entry.Field("itemUnlock"));
    return asset;
}

// A null node gives a null pointer, so code using editButtonData has to test it first.
std::shared_ptr<TaskButtonDataSO> ReadEditButton(const ContentNode& button) {
    if (button.IsNull()) return nullptr;
    auto made = std::make_shared<TaskButtonDataSO>();
    made->buttonPlacementLocalToEnvironment = button.Vector2Field("buttonPlacementLocalToEnvironment");
    made->taskControlSprite = button.SpriteField("taskControlSprite");
    made->isFlipped = button.Get<bool>("isFlipped", false);
    return made;
}

// Reads what a task does to the entity's slots. Passing null for slots turns the slot check off,
// which the common tasks rely on; the other checks run either way.
TaskOperationGroupData ReadOperations(const ContentNode& group, const ItemsDataSO* slots) {
    TaskOperationGroupData made;
    if (group.IsNull()) group.Fail("is missing");
    made.groupOperationType =
        ReadEnum<GROUP_OPERATION_TYPE>(group, "groupOperationType", GROUP_OPERATION_TYPE::NONE, -1, 1);
    for (const ContentNode& entry : group.List("taskOperationsData")) {
        TaskOperationData operation;
        operation.operationType = ReadEnum<OPERATION_TYPE>(entry, "operationType", OPERATION_TYPE::ADD, 0, 5);
        for (const ContentNode& item : entry.List("operationItems")) {
            TaskOperationItem target{RequireId(item, "fixedItemId")};
            if (slots != nullptr) {
                // An operation's fixedItemId is matched against the slots' save keys, not against
                // asset ids. Both kinds of slot count, default and choice controlled.
                std::vector<ItemData> all = slots->GetAllAssetsData();
                if (std::none_of(all.begin(), all.end(), [&](const ItemData& slot) {
                        return slot.UniqueDataSaveKey() == target.fixedItemId.Id();
                    }))
                    item.Field("fixedItemId")
                        .Fail("names no slot of the entity: '" + target.fixedItemId.Id() + "'");
            }
            operation.operationItems.push_back(std::move(target));
        }
        // Revealing and stepping to the next scenario may come without items; the other operations
        // need at least one. An UPDATE with a single item passes this test and is caught by the
        // next, which wants two.
        const bool usesItems = operation.operationType != OPERATION_TYPE::REVEAL &&
                               operation.operationType != OPERATION_TYPE::NEXT_SCENARIO;
        if (usesItems && operation.operationItems.empty()) entry.Field("operationItems").Fail("is empty");
        // The look in place comes first, then at least one look to change to.
        if (operation.operationType == OPERATION_TYPE::UPDATE && operation.operationItems.size() < 2)
            entry.Field("operationItems").Fail("needs the look in place and at least one choice");
        made.taskOperationsData.push_back(std::move(operation));
    }
    if (made.taskOperationsData.empty()) group.Field("taskOperationsData").Fail("is empty");
    return made;
}

// Reads one task, with the slots handed on to ReadOperations. The level and the operation group
// are required; the cost defaults to 0 and may not be negative.
std::shared_ptr<TaskDataSO> ReadTask(const ContentNode& entry, const ItemsDataSO* slots) {
    auto task = std::make_shared<TaskDataSO>();
    ContentNode level = entry.Field("taskLevel");
    if (level.IsNull()) level.Fail("is missing");
    // The level may be a bare number or a record, so 3 and {"taskIndex": 3} both give index 3.
    task->taskLevel.taskIndex = level.Json().is_number() ? level.As<int>() : level.Require<int>("taskIndex");
    task->operationGroupData = ReadOperations(entry.Field("operationGroupData"), slots);
    task->taskEnvironment =
        ReadEnum<ENVIRONMENT_TYPE>(entry, "taskEnvironment", ENVIRONMENT_TYPE::NONE, -1, 4);
    task->taskTitle = entry.Get<std::string>("taskTitle");
    task->taskProgressionViewSprite = entry.SpriteField("taskProgressionViewSprite");
    task->editButtonData = ReadEditButton(entry.Field("editButtonData"));
    task->taskCost = entry.Get<int>("taskCost", 0);
    if (task->taskCost < 0) entry.Field("taskCost").Fail("must not be below 0");
    for (const ContentNode& reward : entry.List("rewards"))
        task->rewards.push_back(ReadReward(reward));
    // The triggers may be left out, and dialogueTriggers then keeps its default. When given, the
    // size is tested before the two entries are indexed, so one id or three ids fail.
    ContentNode triggers = entry.Field("dialogueTriggers");
    if (!triggers.IsNull()) {
        std::vector<int> pair = triggers.As<std::vector<int>>();
        if (pair.size() != 2) triggers.Fail("must hold two tree ids");
        task->dialogueTriggers = {pair[0], pair[1]};
    }
    task->cameraOffset = entry.Vector3Field("cameraOffset");
    return task;
}

// A clip and the clips that follow it, nested.
std::shared_ptr<const AnimationClipData> ReadClip(const ContentNode& clip) {
    // Null ends the recursion. For a clip A that nests a clip B, the call for B finds no further
    // clip and gets null, B is returned, and A then points to B.
    if (clip.IsNull()) return nullptr;
    auto made = std::make_shared<AnimationClipData>();
    ContentNode id = clip.Field("Id");
    if (id.IsNull()) id.Fail("is missing");
    made->Id = id.Json().is_string() ? ComponentId(id.As<std::string>()) : id.As<ComponentId>();
    if (made->Id.IsEmpty()) id.Fail("is blank");
    made->IsLooping = clip.Get<bool>("IsLooping", false);
    made->isChangeSaveState = clip.Get<bool>("isChangeSaveState", false);
    made->overriddenTime = clip.Get<float>("overriddenTime", 0.0f);
    // Zero is allowed and is also the value when the field is left out; only a negative time
    // fails.
    if (made->overriddenTime < 0.0f) clip.Field("overriddenTime").Fail("must not be below 0");
    made->animationClipData = ReadClip(clip.Field("animationClipData"));
    return made;
}

// ---- the story's component kinds ----

TemplateReader::Apply ReadEntityKind(const ContentNode& component, TemplateReader& reader) {
    LumaroId id = component.Get<LumaroId>("entityId");
    std::vector<std::string> paths;
    // The paths are checked while the template is read, so a wrong one fails at loading and not
    // when an object is built. The building step relies on this when it uses the result of Find
    // without a null test.
    for (const ContentNode& path : component.List("itemObjects")) {
        reader.RequireObject(path, "Item");
        paths.push_back(path.As<std::string>());
    }
    // The id and the paths are captured by value because this function runs after the reader has
    // returned and its locals are gone.
    return [id, paths](engine::GameObject& object, TemplateBuild& build) {
        ScenarioEntity& entity = object.AddComponent<ScenarioEntity>();
        entity.entityId = id;
        // Finding the items is put off because a path may name an object that has not been made
        // yet when this component is added. The order of the paths is kept in itemObjects, and
        // LoadItems depends on it when two objects share a name.
        build.Later([&entity, &build, paths] {
            for (const std::string& path : paths)
                entity.itemObjects.emplace_back(build.Find(path)->GetComponent<Item>());
        });
    };
}

// Both links of a room are optional. A given path is checked during reading, and for the handler
// the object must also carry a RoomRenderersHandler, which lets the building step follow the
// result of Find directly.
TemplateReader::Apply ReadRoomKind(const ContentNode& component, TemplateReader& reader) {
    std::string parent = component.Get<std::string>("instantiationParent");
    if (component.Has("instantiationParent")) reader.RequireObject(component.Field("instantiationParent"));
    std::string handler = component.Get<std::string>("roomRenderersHandler");
    if (component.Has("roomRenderersHandler"))
        reader.RequireObject(component.Field("roomRenderersHandler"), "RoomRenderersHandler");
    std::vector<LumaroId> ids = component.Get<std::vector<LumaroId>>("roomItemIds");
    // These flags record whether the content gave a link at all, so that Find is called only for
    // the links that are present.
    const bool hasParent = component.Has("instantiationParent"),
               hasHandler = component.Has("roomRenderersHandler");
    return [=](engine::GameObject& object, TemplateBuild& build) {
        Room& room = object.AddComponent<Room>();
        room.roomItemIds = ids;
        build.Later([&room, &build, parent, handler, hasParent, hasHandler] {
            if (hasParent) room.instantiationParent = build.Find(parent);
            if (hasHandler)
                room.roomRenderersHandler = build.Find(handler)->GetComponent<RoomRenderersHandler>();
        });
    };
}

// The character's root carries its parts: the figure (the skeleton at "skeleton", the root by
// default, and the name "characterName" shown over her dialogue lines), the clip player, the
// show-and-fade switch and the bone binding.
TemplateReader::Apply ReadCharacterKind(const ContentNode& component, TemplateReader& reader) {
    const bool hasParent = component.Has("instantiationParent");
    std::string parent = component.Get<std::string>("instantiationParent");
    if (hasParent) reader.RequireObject(component.Field("instantiationParent"));
    std::string skeletonPath = component.Get<std::string>("skeleton");
    if (component.Has("skeleton")) reader.RequireObject(component.Field("skeleton"), "SkeletonAnimation");
    // The node itself is kept so that a fault found later, during building, can still be reported
    // against this field.
    ContentNode skeletonField = component.Field("skeleton");
    std::string characterName = component.Get<std::string>("characterName");
    return [=](engine::GameObject& object, TemplateBuild& build) {
        Character& character = object.AddComponent<Character>();
        // These parts go on the character's own object and can be linked at once. Only the links
        // that depend on a path wait for build.Later.
        character.characterAnimator = &object.AddComponent<CharacterAnimator>();
        character.characterItemBoneMapper = &object.AddComponent<CharacterItemBoneMapper>();
        character.characterMaterialItemMapper = &object.AddComponent<CharacterItemsMapper>();
        CharacterRigAnimationNonUI& figure = object.AddComponent<CharacterRigAnimationNonUI>();
        figure.characterName = characterName;  // her name over her lines
        character.characterRigAnimationNonUI = &figure;
        build.Later([&character, &figure, &build, parent, hasParent, skeletonPath, skeletonField] {
            if (hasParent) character.instantiationParent = build.Find(parent);
            // No path means the skeleton is on the character's own object.
            engine::GameObject* holder =
                skeletonPath.empty() ? &character.gameObject() : build.Find(skeletonPath);
            engine::SkeletonAnimation* skeleton =
                holder == nullptr ? nullptr : holder->GetComponent<engine::SkeletonAnimation>();
            // RequireObject covers a skeleton path only when one is given. If the field is left
            // out, this is the first test that the character's own object has a skeleton. It also
            // guards the lines below, since a missing holder leaves the skeleton null as well.
            if (skeleton == nullptr) skeletonField.Fail("names no object with a SkeletonAnimation");
            figure.skeletonAnimation = skeleton;
            // A handler already on the skeleton's object is reused, so that it does not end up
            // with a second one.
            CharacterRenderersHandler* handler = holder->GetComponent<CharacterRenderersHandler>();
            if (handler == nullptr) handler = &holder->AddComponent<CharacterRenderersHandler>();
            character.characterRendererHandler = handler;
        });
    };
}

}  // namespace

// Has to run before a scenario's assets or templates are read, since loading finds its readers by
// asset type and component kind. Each loader registered here takes the main node of the content
// and passes it to the matching Read method.
void ScenarioReaders::Register() {
    DialogueReaders::Register();
    DialoguePanelReaders::Register();
    AssetReaders::Register<ScenarioAssetDataSO>(
        [](const engine::AssetContent& content) { return ReadScenarioAsset(ContentNode::MainOf(content)); });
    AssetReaders::Register<ScenarioEntitySO>(
        [](const engine::AssetContent& content) { return ReadScenarioEntity(ContentNode::MainOf(content)); });
    AssetReaders::Register<CommonScenarioDataSO>([](const engine::AssetContent& content) {
        return ReadCommonScenarioData(ContentNode::MainOf(content));
    });
    AssetReaders::Register<CharacterAnimationDataSO>([](const engine::AssetContent& content) {
        return ReadCharacterAnimations(ContentNode::MainOf(content));
    });
    ItemEffectReaders::Register();
    TemplateReader::RegisterKind("ScenarioEntity", ReadEntityKind);
    TemplateReader::RegisterKind("Room", ReadRoomKind);
    // This kind has no fields to read, so the first step ignores its arguments and the returned
    // function only adds the component. CharacterItemBone below follows the same pattern.
    TemplateReader::RegisterKind("RoomRenderersHandler", [](const ContentNode&, TemplateReader&) {
        return
            [](engine::GameObject& object, TemplateBuild&) { object.AddComponent<RoomRenderersHandler>(); };
    });
    TemplateReader::RegisterKind("Character", ReadCharacterKind);
    TemplateReader::RegisterKind("CharacterItemBone", [](const ContentNode&, TemplateReader&) {
        return [](engine::GameObject& object, TemplateBuild&) { object.AddComponent<CharacterItemBone>(); };
    });
}

ScenarioAssetDataSO ScenarioReaders::ReadScenarioAsset(const ContentNode& entry) {
    ScenarioAssetDataSO made;
    made.scenarioIndex = entry.Require<int>("scenarioIndex");
    // Scenario numbers start at 1, so 0 is refused.
    if (made.scenarioIndex < 1) entry.Field("scenarioIndex").Fail("must be 1 or more");
    made.characterName = entry.Get<std::string>("characterName");
    made.scenarioName = entry.Get<std::string>("scenarioName");
    made.description = entry.Get<std::string>("description");
    made.characterSprite = entry.SpriteField("characterSprite");
    made.scenarioIncompletionSprite = entry.SpriteField("scenarioIncompletionSprite");
    made.scenarioCompletionSprite = entry.SpriteField("scenarioCompletionSprite");
    for (const ContentNode& address : entry.List("scenarioAssetAddresses")) {
        std::string text = address.As<std::string>();
        // Only the form of the address is checked here, not whether anything is stored under it.
        if (!IsAddress(text)) address.Fail("is not an address: '" + text + "'");
        made.scenarioAssetAddresses.push_back(std::move(text));
    }
    if (made.scenarioAssetAddresses.empty()) entry.Field("scenarioAssetAddresses").Fail("is empty");
    return made;
}

// Builds a character or a room and checks its references in both directions: an asset must name a
// slot, and a slot must name an asset. For example, an asset "hat_red" with fixedItemId "hat"
// needs a slot whose key is "hat", and a slot whose lumaroAssetId is "hat_red" needs that asset in
// entityAssets.
ScenarioEntitySO ScenarioReaders::ReadScenarioEntity(const ContentNode& entity) {
    ScenarioEntitySO made;
    made.name = entity.Asset();
    made.entityId = RequireId(entity, "entityId");
    // The slots are read first because the assets and the tasks below are checked against them.
    made.entityItemsDataSO = ReadItems(entity.Field("entityItemsDataSO"));
    std::set<std::string> ids;
    for (const ContentNode& entry : entity.List("entityAssets")) {
        std::shared_ptr<EntityAssetSO> asset = ReadEntityAsset(entry);
        // The set refuses a repeated id and also collects the ids for the slot check after this
        // loop.
        if (!ids.insert(asset->ItemId().Id()).second)
            entry.Field("itemId").Fail("repeats the asset id '" + asset->ItemId().Id() + "'");
        std::vector<ItemData> slots = made.entityItemsDataSO->GetAllAssetsData();
        if (std::none_of(slots.begin(), slots.end(), [&](const ItemData& slot) {
                return slot.UniqueDataSaveKey() == asset->FixedItemId();
            }))
            entry.Field("fixedItemId")
                .Fail("names no slot of entityItemsDataSO: '" + asset->FixedItemId() + "'");
        made.entityAssets.push_back(std::move(asset));
    }
    // This check has to wait until the asset loop is done, since a slot may name an asset that
    // stands anywhere in the list and ids is complete only now.
    ContentNode items = entity.Field("entityItemsDataSO");
    for (const char* list : {"defaultStateAssets", "choiceControlledAssets"})
        for (const ContentNode& slot : items.List(list)) {
            const std::string asset = slot.Get<LumaroId>("lumaroAssetId").Id();
            if (ids.count(asset) == 0)
                slot.Field("lumaroAssetId").Fail("names no asset of entityAssets: '" + asset + "'");
        }
    // The raw pointer is used only during the call; the task list does not keep it, so ownership
    // of the slots stays with the entity.
    made.tasksDataSO = ReadTasks(entity.Field("tasksDataSO"), made.entityItemsDataSO.get());
    made.scenarioEntityPrefab = TemplateReader::Read(entity.Field("scenarioEntityPrefab"), "ScenarioEntity");
    return made;
}

CommonScenarioDataSO ScenarioReaders::ReadCommonScenarioData(const ContentNode& common) {
    CommonScenarioDataSO made;
    // These tasks belong to no single entity, so there are no slots to check their items against.
    made.commonScenarioTasksDataSO = ReadTasks(common.Field("commonScenarioTasksDataSO"), nullptr);
    made.unlockArea = common.Get<int>("unlockArea", 0);
    if (made.unlockArea < 0) common.Field("unlockArea").Fail("must not be below 0");
    return made;
}

CharacterAnimationDataSO ScenarioReaders::ReadCharacterAnimations(const ContentNode& clips) {
    CharacterAnimationDataSO made;
    std::set<int> tasks;
    for (const ContentNode& entry : clips.List("taskAnimationsData")) {
        TaskAnimationData read;
        read.taskIndex = entry.Require<int>("taskIndex");
        // A task may have one record at most, which keeps a lookup by task index unambiguous.
        if (!tasks.insert(read.taskIndex).second)
            entry.Field("taskIndex").Fail("repeats task " + std::to_string(read.taskIndex));
        // Either clip may be left out, which gives a null pointer, so both have to be tested
        // before use.
        read.preTaskAnimationClipData = ReadClip(entry.Field("preTaskAnimationClipData"));
        read.postTaskAnimationClipData = ReadClip(entry.Field("postTaskAnimationClipData"));
        made.taskAnimationsData.push_back(std::move(read));
    }
    return made;
}

// Reads the tasks and then the groups that arrange them. The tasks must come first because a group
// refers to them by position, and the positions can be checked only once the list is complete.
std::shared_ptr<TasksDataSO> ScenarioReaders::ReadTasks(const ContentNode& list, const ItemsDataSO* slots) {
    auto made = std::make_shared<TasksDataSO>();
    made->versionHashId = list.Get<std::string>("versionHashId");
    for (const ContentNode& entry : list.List("tasks"))
        made->tasks.push_back(ReadTask(entry, slots));
    for (const ContentNode& entry : list.List("groupTaskDatas")) {
        GroupTaskData group;
        group.groupIndex = entry.Require<int>("groupIndex");
        if (group.groupIndex < 0) entry.Field("groupIndex").Fail("must not be below 0");
        group.MaxVisibleTaskCount = entry.Get<int>("MaxVisibleTaskCount", 0);
        for (const ContentNode& position : entry.List("taskIndexes")) {
            const int at = position.As<int>();
            // The numbers in taskIndexes count from 0 within this list and are not the tasks' own
            // taskIndex values. With three tasks, 0 to 2 pass and 3 fails; with no tasks, any
            // position fails.
            if (at < 0 || at >= static_cast<int>(made->tasks.size()))
                position.Fail("is not a position of tasks (" + std::to_string(made->tasks.size()) +
                              " tasks)");
            group.taskIndexes.push_back(at);
        }
        made->groupTaskDatas.push_back(std::move(group));
    }
    return made;
}

}  // namespace game
