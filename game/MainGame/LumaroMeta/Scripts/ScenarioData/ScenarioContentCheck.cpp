/*
 * Tests the loaded content of one scenario and throws a ContentError at the first broken rule,
 * naming the asset and the field path to correct. Check first makes sure the six assets are there,
 * then tests the catalog entry and gathers the task lists in a fixed order: character, room,
 * common. Each list is tested by itself before the tests that span all three, because those
 * dereference the lists and pick them by position. The figure is tested on a temporary copy that
 * is destroyed again. WalletIds reads from the content folder a set of ids in the form that the
 * reward test compares against.
 */
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioContentCheck.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/material/Material.h"
#include "engine/material/Shader.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonData.h"
#include "game/MainGame/AssetManagement/AssetAddress.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Character.h"
#include "game/MainGame/LumaroMeta/Scripts/Reveal/RevealStageTemplates.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskSorter.h"

namespace game {
namespace {

using engine::ContentError;

// Builds one indexed step of a field path for errors, and calls can nest: At(list.Task(2) +
// ".rewards", 0) gives "tasksDataSO.tasks[2].rewards[0]".
std::string At(const std::string& list, std::size_t i) {
    return list + "[" + std::to_string(i) + "]";
}

// One of the scenario's three task lists, with the asset and field it was read from.
struct TaskList {
    // Not owned: the scenario's assets must outlive the list. Check refuses a null before any
    // other function reads it.
    const TasksDataSO* tasks = nullptr;
    std::string asset;
    std::string field;  // "tasksDataSO" or "commonScenarioTasksDataSO"
    // Turns the rule of CheckOperations around: reveal and next-scenario steps are required here
    // and forbidden in the other two lists.
    bool common = false;

    std::string Task(std::size_t i) const { return At(field + ".tasks", i); }
};

const char* OperationName(OPERATION_TYPE type) {
    switch (type) {
        case OPERATION_TYPE::ADD:
            return "ADD";
        case OPERATION_TYPE::REMOVE:
            return "REMOVE";
        case OPERATION_TYPE::UPDATE:
            return "UPDATE";
        case OPERATION_TYPE::ADD_WITH_CHOICE:
            return "ADD_WITH_CHOICE";
        case OPERATION_TYPE::REVEAL:
            return "REVEAL";
        case OPERATION_TYPE::NEXT_SCENARIO:
            return "NEXT_SCENARIO";
    }
    // Reached only by a value that none of the cases names, so an error message can still be built
    // for it.
    return "?";
}

// Tests the entry in both directions: each of the scenario's own six addresses must be listed, and
// each listed address must be in the catalog. Further addresses are allowed as long as the catalog
// knows them.
void CheckEntry(const ScenarioContent& scenario, const std::set<std::string>& catalog) {
    const int n = scenario.scenarioIndex;
    const std::string asset = AssetAddress::GenerateScenarioMapAddress(n).bundleKey;
    const ScenarioAssetDataSO& entry = *scenario.entry;
    // The addresses below are generated from the scenario's number, so the number written in the
    // entry has to agree with it first.
    if (entry.ScenarioIndex() != n)
        throw ContentError(asset, "scenarioIndex",
                           "is " + std::to_string(entry.ScenarioIndex()) + ", not " + std::to_string(n));
    const std::vector<std::string>& listed = entry.AssetAddresses();
    for (const AssetAddress& own :
         {AssetAddress::GenerateScenarioMapAddress(n), AssetAddress::GenerateCharacterAddress(n),
          AssetAddress::GenerateAnimationDataAssetAddress(n), AssetAddress::GenerateRoomAddress(n),
          AssetAddress::GenerateCommonScenarioDataAddress(n), AssetAddress::GenerateDialogueAddress(n)})
        if (std::find(listed.begin(), listed.end(), own.bundleKey) == listed.end())
            throw ContentError(asset, "scenarioAssetAddresses", "lacks '" + own.bundleKey + "'");
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (catalog.count(listed[i]) == 0)
            throw ContentError(asset, At("scenarioAssetAddresses", i),
                               "names no address of the pack catalog: '" + listed[i] + "'");
}

void CheckOperations(const TaskList& list) {
    for (std::size_t i = 0; i < list.tasks->tasks.size(); ++i) {
        const std::vector<TaskOperationData>& operations =
            list.tasks->tasks[i]->operationGroupData.taskOperationsData;
        for (std::size_t j = 0; j < operations.size(); ++j) {
            const OPERATION_TYPE type = operations[j].operationType;
            const bool scenarioStep = type == OPERATION_TYPE::REVEAL || type == OPERATION_TYPE::NEXT_SCENARIO;
            // The two flags must agree. REVEAL in the common list is true and true and passes; ADD
            // there is false against true and throws, and so does REVEAL in the character's list,
            // true against false.
            if (scenarioStep == list.common) continue;
            throw ContentError(
                list.asset, At(list.Task(i) + ".operationGroupData.taskOperationsData", j) + ".operationType",
                std::string("is ") + OperationName(type) +
                    (list.common ? ", but the common tasks only reveal and end the scenario"
                                 : ", which only the common tasks may do"));
        }
    }
}

// A done task with choices gets an edit button that reopens them; no other task has one.
void CheckEditButtons(const TaskList& list) {
    for (std::size_t i = 0; i < list.tasks->tasks.size(); ++i) {
        const TaskDataSO& task = *list.tasks->tasks[i];
        // A command group never counts as offering choices, so an UPDATE task that is one must
        // have no edit button, while an UPDATE task that is not must have one.
        const bool choices = !task.operationGroupData.IsCommandGroup() &&
                             (task.OperationType() == OPERATION_TYPE::UPDATE ||
                              task.OperationType() == OPERATION_TYPE::ADD_WITH_CHOICE);
        if (choices && task.editButtonData == nullptr)
            throw ContentError(list.asset, list.Task(i) + ".editButtonData",
                               "is missing: a task with choices reopens them from its edit button");
        if (!choices && task.editButtonData != nullptr)
            throw ContentError(list.asset, list.Task(i) + ".editButtonData",
                               "is set, but the task offers no choices to reopen");
    }
}

// Every task is offered by exactly one group.
void CheckGroups(const TaskList& list) {
    const std::vector<GroupTaskData>& groups = list.tasks->groupTaskDatas;
    for (std::size_t i = 0; i < list.tasks->tasks.size(); ++i) {
        // Counts appearances rather than groups, so an index written twice within a single group
        // also gives 2 and is refused. The indexes are positions in this list's tasks, not the
        // numbers that TaskIndex returns.
        int holders = 0;
        for (const GroupTaskData& group : groups)
            holders += static_cast<int>(
                std::count(group.taskIndexes.begin(), group.taskIndexes.end(), static_cast<int>(i)));
        if (holders == 0)
            throw ContentError(list.asset, list.Task(i),
                               "is in no group of " + list.field + ".groupTaskDatas");
        if (holders > 1)
            throw ContentError(list.asset, list.Task(i), "is in " + std::to_string(holders) + " groups");
    }
}

// Task indexes must be unique across all three lists, not just within one, because CheckClips
// matches an animation row to a task by this number alone.
void CheckTaskIndexes(const std::vector<TaskList>& lists) {
    std::map<int, std::string> seen;  // task index -> where it was first met
    for (const TaskList& list : lists)
        for (std::size_t i = 0; i < list.tasks->tasks.size(); ++i) {
            const int index = list.tasks->tasks[i]->TaskIndex();
            // For a known index emplace changes nothing and returns the earlier entry, so the
            // error can name both places. If tasks[1] of the character and tasks[0] of the common
            // list both have index 4, the common one is reported as repeating the character's.
            auto [at, added] = seen.emplace(index, list.asset + " " + list.Task(i));
            if (!added)
                throw ContentError(list.asset, list.Task(i) + ".taskLevel",
                                   "repeats task index " + std::to_string(index) + " of " + at->second);
        }
}

// Needs at least one REVEAL and one NEXT_SCENARIO task among the common tasks; several of either
// pass, and their order is not tested here. lastGroup is the one group index under which common
// tasks may stand.
void CheckCommonTasks(const TaskList& common, int lastGroup) {
    bool reveal = false, next = false;
    for (const std::shared_ptr<TaskDataSO>& task : common.tasks->tasks) {
        reveal = reveal || task->OperationType() == OPERATION_TYPE::REVEAL;
        next = next || task->OperationType() == OPERATION_TYPE::NEXT_SCENARIO;
    }
    if (!reveal) throw ContentError(common.asset, common.field + ".tasks", "has no REVEAL task");
    if (!next) throw ContentError(common.asset, common.field + ".tasks", "has no NEXT_SCENARIO task");
    const std::vector<GroupTaskData>& groups = common.tasks->groupTaskDatas;
    // Only groups that hold tasks are bound to the last index; an empty group may carry any
    // number.
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (groups[g].groupIndex != lastGroup && !groups[g].taskIndexes.empty())
            throw ContentError(common.asset, At(common.field + ".groupTaskDatas", g) + ".groupIndex",
                               "is " + std::to_string(groups[g].groupIndex) +
                                   ": the reveal and the next scenario belong in the last group, " +
                                   std::to_string(lastGroup));
}

// Ties the dialogue asset to the tasks: the trees that tasks name must exist, and the rows per
// segment must match the segments that the sorter makes from the three lists.
void CheckDialogues(const ScenarioContent& scenario, const std::vector<TaskList>& lists) {
    const DialogueAsset& dialogue = *scenario.dialogue;
    const std::string asset = AssetAddress::GenerateDialogueAddress(scenario.scenarioIndex).bundleKey;
    for (const TaskList& list : lists)
        for (std::size_t i = 0; i < list.tasks->tasks.size(); ++i) {
            const TaskDataSO& task = *list.tasks->tasks[i];
            // Tree 0 means that the task has no dialogue at that point. Any other number is looked
            // up by its text id, so 7 becomes "T_7".
            for (int tree : {task.PreTaskDialogueTreeId(), task.PostTaskDialogueTreeId()}) {
                const std::string id = "T_" + std::to_string(tree);
                if (tree != 0 && dialogue.FindTree(id) == nullptr)
                    throw ContentError(list.asset, list.Task(i) + ".dialogueTriggers",
                                       "names tree '" + id + "', which " + asset + " lacks");
            }
        }
    // The first scenario is exempt and may come without an opening tree.
    if (scenario.scenarioIndex >= 2 && dialogue.FindTree(DialogueAsset::kInitialDialogue) == nullptr)
        throw ContentError(
            asset, "dialogueContainers",
            std::string("has no tree '") + DialogueAsset::kInitialDialogue + "', which opens the scenario");

    // Segments are not authored but worked out from the combined task groups, so moving tasks
    // between groups can change the count and with it the rows that the dialogue needs.
    std::vector<TaskSegmentData> segments;
    TaskSorter::GenerateScenarioSegmentsNonAlloc(
        TaskSorter::CombineTaskGroups(lists[0].tasks, lists[1].tasks, lists[2].tasks), segments);
    const int count = static_cast<int>(segments.size());
    // With 3 segments there must be rows for 0, 1 and 2. Several rows for the same segment pass.
    for (int s = 0; s < count; ++s)
        if (std::none_of(dialogue.dialoguePerSegments.begin(), dialogue.dialoguePerSegments.end(),
                         [s](const DialoguePerSegment& row) { return row.segmentID == s; }))
            throw ContentError(asset, "dialoguePerSegments",
                               "has no tree for segment " + std::to_string(s) + " (the scenario has " +
                                   std::to_string(count) + " segments, counted from 0)");
    // The opposite direction: with 3 segments, a row for segment 3 is left over and is refused.
    for (std::size_t r = 0; r < dialogue.dialoguePerSegments.size(); ++r)
        if (dialogue.dialoguePerSegments[r].segmentID >= count)
            throw ContentError(asset, At("dialoguePerSegments", r) + ".segmentID",
                               "names segment " + std::to_string(dialogue.dialoguePerSegments[r].segmentID) +
                                   "; the scenario has " + std::to_string(count));
}

// Destroys a copy made only to be looked at, however the look ends.
struct Probe {
    // Held by reference but destroyed by the probe, so nothing found on the copy may be used once
    // the probe is gone.
    engine::GameObject& object;
    ~Probe() { engine::DestroyImmediate(object); }
};

// Follows a clip and its successors until the null that must end the chain; a null at the start
// means no animation and passes. The path is taken by value because it grows at each step: an
// error in the second clip reads "preTaskAnimationClipData.animationClipData.Id" after the row's
// own path.
void CheckClipChain(const AnimationClipData* clip, const engine::SkeletonData& skeleton,
                    const std::string& asset, std::string field) {
    for (; clip != nullptr; clip = clip->animationClipData.get(), field += ".animationClipData")
        if (skeleton.FindAnimation(clip->Id.stringId) == nullptr)
            throw ContentError(
                asset, field + ".Id",
                "names no animation of the skeleton '" + skeleton.name() + "': '" + clip->Id.stringId + "'");
}

// Tests the character's template and the animation rows together, since clip names mean something
// only against the skeleton of that figure. The template comes first: without a skeleton there is
// nothing to look the clips up in.
void CheckClips(const ScenarioContent& scenario, const std::vector<TaskList>& lists) {
    const int n = scenario.scenarioIndex;
    const std::string character = AssetAddress::GenerateCharacterAddress(n).bundleKey;
    const std::string asset = AssetAddress::GenerateAnimationDataAssetAddress(n).bundleKey;
    if (scenario.character->scenarioEntityPrefab == nullptr)
        throw ContentError(character, "scenarioEntityPrefab", "is missing");
    // Everything read through figure below relies on this copy, which lives until the function
    // returns or throws.
    Probe probe{engine::Instantiate(*scenario.character->scenarioEntityPrefab)};
    engine::SkeletonAnimation* figure = probe.object.GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (figure == nullptr || figure->skeletonData() == nullptr)
        throw ContentError(character, "scenarioEntityPrefab", "has no SkeletonAnimation with a skeleton");
    const engine::SkeletonData& skeleton = *figure->skeletonData();
    // These are required by name, whether or not an animation row of the scenario uses them.
    for (const char* idle : {"Idle_Normal", "Idle_Sad", RevealStageTemplates::kSadClip,
                             RevealStageTemplates::kLitClip, RevealStageTemplates::kWalkInClip})
        if (skeleton.FindAnimation(idle) == nullptr)
            throw ContentError(
                character, "scenarioEntityPrefab",
                "has a skeleton '" + skeleton.name() + "' without the animation '" + idle + "'");
    // The fades and the reveal's darkening write these two values of the figure's material.
    const engine::Material* material = figure->materials.ActiveMaterial();
    // A figure without an active material is reported the same way, as lacking the first of the
    // two properties.
    for (const char* property : {CharacterRenderersHandler::MESH_ALPHA, CharacterRenderersHandler::BLACKOUT})
        if (material == nullptr || !material->HasFloat(engine::Shader::PropertyToID(property)))
            throw ContentError(character, "scenarioEntityPrefab",
                               std::string("has a skeleton whose material lacks '") + property + "'");
    const std::vector<TaskAnimationData>& clips = scenario.clips->taskAnimationsData;
    // Bones by unique names, and every bone target bound: what the character loader's Initialize needs.
    if (Character* figureRoot = probe.object.GetComponent<Character>()) {
        // Errors from Initialize are turned into a ContentError so that they name the character's
        // asset; a half-prepared copy goes away with the probe. The rows are passed in before the
        // loop below tests them, so a bad bone target is reported ahead of an unknown task index.
        try {
            figureRoot->Initialize(n, clips);
        } catch (const std::exception& error) {
            throw ContentError(character, "scenarioEntityPrefab", error.what());
        }
    } else {
        throw ContentError(character, "scenarioEntityPrefab", "has no Character on its root");
    }
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const std::string field = At("taskAnimationsData", i);
        // A row may belong to a task of any of the three lists and is matched by TaskIndex, not by
        // position.
        const bool known = std::any_of(lists.begin(), lists.end(), [&](const TaskList& list) {
            return std::any_of(list.tasks->tasks.begin(), list.tasks->tasks.end(),
                               [&](const auto& task) { return task->TaskIndex() == clips[i].taskIndex; });
        });
        if (!known)
            throw ContentError(asset, field + ".taskIndex",
                               "names no task of the scenario: " + std::to_string(clips[i].taskIndex));
        CheckClipChain(clips[i].preTaskAnimationClipData.get(), skeleton, asset,
                       field + ".preTaskAnimationClipData");
        CheckClipChain(clips[i].postTaskAnimationClipData.get(), skeleton, asset,
                       field + ".postTaskAnimationClipData");
    }
}

// Each reward must name an id of the given wallet set, have a picture and carry a positive amount.
// The tests run in that order, so an unknown id is reported before its missing picture.
void CheckRewards(const std::vector<TaskList>& lists, const std::set<std::string>& walletIds) {
    for (const TaskList& list : lists)
        for (std::size_t i = 0; i < list.tasks->tasks.size(); ++i) {
            const std::vector<RewardData>& rewards = list.tasks->tasks[i]->rewards;
            for (std::size_t k = 0; k < rewards.size(); ++k) {
                const std::string& id = rewards[k].Id();
                const std::string field = At(list.Task(i) + ".rewards", k) + ".rewardId";
                if (walletIds.count(id) == 0)
                    throw ContentError(list.asset, field, "names no wallet id: '" + id + "'");
                // One picture is enough, under the bare id or in the items folder: for an id
                // "coin" either "coin" or "Items/coin" will do.
                if (!engine::SpriteLibrary::HasArtwork(id) &&
                    !engine::SpriteLibrary::HasArtwork("Items/" + id))
                    throw ContentError(list.asset, field, "names '" + id + "', which has no picture");
                if (rewards[k].quantity <= 0)
                    throw ContentError(list.asset, At(list.Task(i) + ".rewards", k) + ".quantity",
                                       "must be above 0");
            }
        }
}

}  // namespace

// Returns normally only when every test has passed. The order matters: later tests dereference
// what earlier ones have found present, so a new test belongs after those whose results it relies
// on.
void ScenarioContentCheck::Check(const ScenarioContent& scenario,
                                 const std::set<std::string>& catalogAddresses,
                                 const std::set<std::string>& walletIds) {
    const int n = scenario.scenarioIndex;
    // Comes first because the functions below dereference these pointers without testing them.
    // Whichever asset is absent, the error names the catalog entry's address list.
    if (!scenario.entry || !scenario.character || !scenario.clips || !scenario.room || !scenario.common ||
        !scenario.dialogue)
        throw ContentError(AssetAddress::GenerateScenarioMapAddress(n).bundleKey, "scenarioAssetAddresses",
                           "an asset of the scenario did not load");
    CheckEntry(scenario, catalogAddresses);
    // The order is relied on by position: CheckDialogues passes the lists to the sorter as 0, 1
    // and 2, and CheckCommonTasks receives number 2. Only the last entry sets the common flag; the
    // others keep its default, false.
    const std::vector<TaskList> lists = {
        {scenario.character->TasksDataSO(), AssetAddress::GenerateCharacterAddress(n).bundleKey,
         "tasksDataSO"},
        {scenario.room->TasksDataSO(), AssetAddress::GenerateRoomAddress(n).bundleKey, "tasksDataSO"},
        {scenario.common->TasksDataSO(), AssetAddress::GenerateCommonScenarioDataAddress(n).bundleKey,
         "commonScenarioTasksDataSO", true},
    };
    for (const TaskList& list : lists) {
        // Has to precede the other tests of the list, which read through this pointer.
        if (list.tasks == nullptr) throw ContentError(list.asset, list.field, "is missing");
        // An empty version would read as a save never filled, and the look would be laid again at every load.
        if (list.tasks->versionHashId.empty())
            throw ContentError(list.asset, list.field + ".versionHashId",
                               "is empty: scripts/make-packs writes it");
        CheckOperations(list);
        CheckGroups(list);
        CheckEditButtons(list);
    }
    CheckTaskIndexes(lists);
    // The last group is one below the sorter's result: if that is 5, the common tasks must stand
    // in group 4.
    CheckCommonTasks(lists[2],
                     TaskSorter::GetMaxGroupIndex(lists[0].tasks, lists[1].tasks, lists[2].tasks) - 1);
    CheckDialogues(scenario, lists);
    CheckClips(scenario, lists);
    CheckRewards(lists, walletIds);
}

// Collects the wallet's reward ids from the id files in the "Reward" folder. An id found in
// several files is kept once.
std::set<std::string> ScenarioContentCheck::WalletIds(const engine::ContentFolder& folder) {
    std::set<std::string> ids;
    for (const std::string& name : folder.List("Reward")) {
        // 14 is the length of "DataHandlerIds", the ending a name must have: "CoinDataHandlerIds"
        // has 18 characters and is compared from position 4. Shorter names are dropped first,
        // since the unsigned subtraction would wrap around.
        if (name.size() < 14 || name.compare(name.size() - 14, 14, "DataHandlerIds") != 0) continue;
        engine::ContentFile file = folder.Open(name);
        // A file without "rewardIds" adds nothing, and entries that lack a text "stringId" are
        // skipped without an error.
        for (const engine::json::Value& id : file.Json().value("rewardIds", engine::json::Value::array()))
            if (id.is_object() && id.contains("stringId") && id["stringId"].is_string())
                ids.insert(id["stringId"].get<std::string>());
    }
    return ids;
}

}  // namespace game
