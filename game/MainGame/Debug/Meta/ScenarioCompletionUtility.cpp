/*
 * Lets a tester write story progress into the save, from the first scenario up to a chosen
 * scenario and task, and then brings the story view up to date. A run goes from the Complete
 * button through ParseInputs into a routine that loads the three task lists of one scenario,
 * records and saves them, and moves on to the next. The run spans many frames: running_ and the
 * overlay guard it, and scenarioIndexInput and taskIndexInput must not change until it is over.
 * Success and failure both end in FinishRun, which resets all of these.
 */
#include "game/MainGame/Debug/Meta/ScenarioCompletionUtility.h"

#include <functional>
#include <vector>

#include "engine/content/ContentFolder.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/AssetManagement/AssetAddress.h"
#include "game/MainGame/AssetManagement/LoaderAddressed.h"
#include "game/MainGame/Debug/DebugPanelBuilder.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/ScenarioCatalogHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/LumaroPlayerDataHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/CommonScenarioDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntitySO.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TasksDataSO.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/Widgets/UISkin.h"

namespace game {
namespace {

const engine::Color kToolColour(0.80f, 0.30f, 0.55f, 1.0f);
const engine::Color kShade(0.0f, 0.0f, 0.0f, 0.55f);
constexpr int kOverlayOrder =
    90;  // over the popups and the top bar, under the loading and transition screens

/// Asks the asset layer for one asset, waits for it and hands it on; a
/// failed load is logged and hands nothing on. The asset outlives its
/// handle, which is given back at once: only its task lists are read.
template <class T>
engine::Routine LoadData(AssetAddress address, std::function<void(const T&)> onComplete) {
    // The address and the callback are taken by value because callers pass temporaries, which are
    // gone by the time the coroutine goes on.
    LoaderAddressed* loader = LoaderAddressed::Instance();
    if (loader == nullptr) {
        engine::Log::Error("[Debug] story tool: no asset loader for " + address.bundleKey);
        co_return;
    }
    std::shared_ptr<LoadOperationHandle<T>> handle = loader->LoadAsset<T>(address);
    engine::WaitUntil done([handle] { return handle->IsDone; });
    co_await done;
    // The data is taken before the handle is given back; from here on the shared pointer holds the
    // asset.
    const std::shared_ptr<const T> asset = handle->exception.empty() ? handle->data() : nullptr;
    // Looked up again, as the loader may have gone during the wait.
    if (LoaderAddressed* still = LoaderAddressed::Instance()) still->Unload(*handle);
    // Covers a reported exception as well as a load that ended without data. onComplete is not
    // called in either case, so a caller learns of the failure only from its result still being
    // null.
    if (asset == nullptr) {
        engine::Log::Error("[Debug] story tool: loading " + address.bundleKey +
                           " failed: " + handle->exception);
        co_return;
    }
    onComplete(*asset);
}

// A task without operations ends nothing, and it is asked for its operation type only when it has
// some.
bool EndsScenario(const TaskDataSO& task) {
    return !task.operationGroupData.taskOperationsData.empty() &&
           task.OperationType() == OPERATION_TYPE::NEXT_SCENARIO;
}

}  // namespace

void ScenarioCompletionUtility::Start() {
    StartCoroutine(ValidateLumaroManagerLoadedState());
}

engine::Routine ScenarioCompletionUtility::ValidateLumaroManagerLoadedState() {
    // Looks again every kRetrySeconds until the story manager exists and has loaded. The inputs
    // stay hidden until then, and the first success fills the lists and ends the routine.
    while (true) {
        LumaroManager* story = LumaroManager::Instance();
        if (story != nullptr && story->IsLoaded()) {
            SetInputsActive(true);
            GenerateDropdownOptions();
            co_return;
        }
        SetInputsActive(false);
        engine::WaitSeconds pause(kRetrySeconds);
        co_await pause;
    }
}

void ScenarioCompletionUtility::SetInputsActive(bool active) {
    if (engine::Dropdown* scenarios = scenarioDropdown.Get()) scenarios->gameObject().SetActive(active);
    if (engine::Dropdown* tasks = taskDropdown.Get()) tasks->gameObject().SetActive(active);
    if (engine::GameObject* button = completeButton.Get()) button->SetActive(active);
}

// Row 0 is the prompt, so the first scenario of the data lands on row 1. ParseInputs takes the
// row, not scenarioIndex, as the scenario's number: the data must list the scenarios in order from
// 1 without gaps, so that "Scenario 2" sits on row 2.
void ScenarioCompletionUtility::GenerateDropdownOptions() {
    engine::Dropdown* scenarios = scenarioDropdown.Get();
    if (scenarios == nullptr) return;
    std::vector<std::string> options{"Select Scenario"};
    for (const ScenarioCompletionUtilityData::ScenarioTaskData& entry :
         scenarioCompletionUtilData.scenarioTaskData)
        options.push_back("Scenario " + std::to_string(entry.scenarioIndex));
    scenarios->ClearOptions();
    scenarios->AddOptions(options);
    // Set without notifying the listener, so the task list is rebuilt by the direct call below.
    scenarios->SetValueWithoutNotify(0);
    GenerateTaskOptions(0);
}

void ScenarioCompletionUtility::OnScenarioDropdownValueChanged(int index) {
    GenerateTaskOptions(index);
}

void ScenarioCompletionUtility::GenerateTaskOptions(int index) {
    engine::Dropdown* tasks = taskDropdown.Get();
    if (tasks == nullptr) return;
    std::vector<std::string> options{"Select Task"};
    const auto& list = scenarioCompletionUtilData.scenarioTaskData;
    // Row 0 and a row beyond the data leave only the prompt. Row 2 reads list[1]; if that holds
    // the names A and B, the task rows become "1 - A" and "2 - B".
    if (index >= 1 && index <= static_cast<int>(list.size())) {
        const std::vector<std::string>& names = list[static_cast<std::size_t>(index - 1)].tasks;
        for (std::size_t i = 0; i < names.size(); ++i)
            options.push_back(std::to_string(i + 1) + " - " + names[i]);
    }
    tasks->ClearOptions();
    tasks->AddOptions(options);
    // Back to the prompt, since the row chosen before may not exist in the new list.
    tasks->SetValueWithoutNotify(0);
}

void ScenarioCompletionUtility::OnCompleteButtonClicked() {
    // A press during a run would overwrite the chosen scenario and task, which the routine still
    // reads.
    if (running_) return;
    SetProgress();
}

void ScenarioCompletionUtility::OnShowButtonClick() {
    // A toggle shared by the Story button and the page's Close button, which can only be reached
    // while the page is open and so closes it.
    if (engine::GameObject* panel = container.Get()) panel->SetActive(!panel->activeSelf());
}

void ScenarioCompletionUtility::ShowMessageForDuration(const std::string& message, float seconds) {
    SetMessage(message);
    ShowOverlay();
    // The timer of an earlier message must stop first, or it would hide this one before its time.
    messageRoutine_.Stop();
    messageRoutine_ = StartCoroutine(HideMessageAfter(seconds, false));
}

void ScenarioCompletionUtility::ShowOverlay() {
    if (engine::GameObject* overlay = OverlayBlockerGO.Get()) overlay->SetActive(true);
}

void ScenarioCompletionUtility::HideOverlay() {
    if (engine::GameObject* overlay = OverlayBlockerGO.Get()) overlay->SetActive(false);
}

void ScenarioCompletionUtility::SetMessage(const std::string& message) {
    engine::GameObject* overlay = OverlayBlockerGO.Get();
    if (overlay == nullptr) return;
    // Callers may set the text before they show the overlay, so the label has to be found under an
    // inactive object as well.
    if (engine::Text* label = overlay->GetComponentInChildren<engine::Text>(true)) label->SetText(message);
}

void ScenarioCompletionUtility::SetProgress() {
    // Without a usable choice nothing is loaded or saved: the lists go back to their prompts and
    // the overlay shows a message for a while.
    if (!ParseInputs()) {
        ResetInputs();
        ShowMessageForDuration(kNotDevelopedMessage, kMessageSeconds);
        return;
    }
    running_ = true;
    // A message timer still running would call HideOverlay in the middle of the run and uncover
    // the game.
    messageRoutine_.Stop();
    SetMessage("");
    ShowOverlay();
    if (TutorialManager* tutorials = TutorialManager::Instance()) {
        // A run before the story's lesson registered: its record is made here, so it never plays.
        if (tutorials->GetTutorialPlayerData(TutorialType::MetaIntroduction) == nullptr) {
            auto record = std::make_shared<TutorialPlayerData>();
            record->type = TutorialType::MetaIntroduction;
            tutorials->AddTutorialPlayerData(record);
        }
        // Applies to a record made just now and to one that was there before, whatever its state.
        tutorials->SetTutorialState(TutorialType::MetaIntroduction, TutorialState::Completed);
    }
    StartCoroutine(SetProgressForScenarios());
}

bool ScenarioCompletionUtility::ParseInputs() {
    LumaroManager* story = LumaroManager::Instance();
    const ScenarioCatalogHandler* catalog = story != nullptr ? story->ScenarioCatalogHandler() : nullptr;
    const engine::Dropdown* scenarios = scenarioDropdown.Get();
    const engine::Dropdown* tasks = taskDropdown.Get();
    if (catalog == nullptr || scenarios == nullptr || tasks == nullptr) return false;
    // Stored before the range check, so a refused choice stays in the field until SetProgress
    // calls ResetInputs.
    scenarioIndexInput = scenarios->value();
    if (scenarioIndexInput < FIRST_SCENARIO || scenarioIndexInput > catalog->TotalScenariosAvailable())
        return false;
    // Row 0, the prompt, is accepted. Scenario 3 without a chosen task takes the full lists of the
    // scenarios before it, and from its own only tasks with an index of 0 or less.
    taskIndexInput = tasks->value();
    return true;
}

void ScenarioCompletionUtility::ResetInputs() {
    // The listener is not told, hence the separate call that empties the task list.
    if (engine::Dropdown* scenarios = scenarioDropdown.Get()) scenarios->SetValueWithoutNotify(0);
    GenerateTaskOptions(0);
    scenarioIndexInput = DEFAULT_FALLBACK;
    taskIndexInput = DEFAULT_FALLBACK;
}

engine::Routine ScenarioCompletionUtility::SetProgressForScenarios() {
    // The scenarios before the chosen one are walked too, strictly in order: for a choice of 3
    // each one up to 3 is loaded, recorded and saved before the next load starts.
    for (int scenario = FIRST_SCENARIO; scenario <= scenarioIndexInput; ++scenario) {
        // A new holder for each scenario, shared with the load callbacks. Reusing one would let
        // the lists of the scenario before pass the null check below.
        auto loaded = std::make_shared<ScenarioTasks>();
        engine::Routine load = LoadRequiredData(scenario, loaded);
        co_await load;
        // A list that is still null is the only sign of a failed load that reaches this routine.
        // The check comes before any recording, so a scenario is never recorded from part of its
        // lists.
        if (loaded->character == nullptr || loaded->room == nullptr || loaded->common == nullptr) {
            FailRun();
            co_return;
        }
        SetProgress(scenario, *loaded);
    }
    // The save is written before the story view loads, so the view shows the new progress.
    CheckPresentScenarioReloads();
}

engine::Routine ScenarioCompletionUtility::LoadRequiredData(int scenarioIdx,
                                                            std::shared_ptr<ScenarioTasks> loaded) {
    // The loads run one after the other, and the first missing list ends the routine: if the
    // character's tasks fail, the room and common data are not asked for.
    engine::Routine character = LoadData<ScenarioEntitySO>(
        AssetAddress::GenerateCharacterAddress(scenarioIdx),
        [loaded](const ScenarioEntitySO& entity) { loaded->character = entity.tasksDataSO; });
    co_await character;
    if (loaded->character == nullptr) co_return;
    engine::Routine room = LoadData<ScenarioEntitySO>(
        AssetAddress::GenerateRoomAddress(scenarioIdx),
        [loaded](const ScenarioEntitySO& entity) { loaded->room = entity.tasksDataSO; });
    co_await room;
    if (loaded->room == nullptr) co_return;
    engine::Routine common = LoadData<CommonScenarioDataSO>(
        AssetAddress::GenerateCommonScenarioDataAddress(scenarioIdx),
        [loaded](const CommonScenarioDataSO& data) { loaded->common = data.commonScenarioTasksDataSO; });
    co_await common;
}

void ScenarioCompletionUtility::SetProgress(int scenario, const ScenarioTasks& tasks) {
    LumaroPlayerDataHandler* saves = LumaroPlayerDataHandler::Instance();
    if (saves == nullptr) return;
    PlayerData& data = saves->playerData;
    ScenarioSaveData& record = data.GetScenarioSaveData(scenario);
    // A completed scenario is passed over without a save, even if the tester chose an early task
    // in it; the tool takes no progress back.
    if (record.IsCompleted) {
        engine::Log::Info("[Debug] story tool: scenario " + std::to_string(scenario) +
                          " is already completed");
        return;
    }
    LumaroManager* story = LumaroManager::Instance();
    const ScenarioCatalogHandler* next = story != nullptr ? story->ScenarioCatalogHandler() : nullptr;
    // Only the chosen scenario is cut short. For scenario 3 and task row 4, scenario 3 takes the
    // tasks with an index up to 4 and leaves out 5, while those before it take every task. The row
    // is compared with TaskIndex, so the names in the tool's data must follow the task indexes
    // from 1.
    const bool limited = scenario == scenarioIndexInput;
    auto wanted = [&](const TaskDataSO& task) { return !limited || task.TaskIndex() <= taskIndexInput; };
    for (const std::shared_ptr<TaskDataSO>& task : tasks.character->tasks)
        if (task != nullptr && wanted(*task))
            record.characterSaveData.UpdatePlayerProgress(task->TaskIndex());
    for (const std::shared_ptr<TaskDataSO>& task : tasks.room->tasks)
        if (task != nullptr && wanted(*task)) record.roomSaveData.UpdatePlayerProgress(task->TaskIndex());
    // Common tasks are recorded in the character's save data, and only this list is searched for
    // the task that ends the scenario. If the limit cuts that task off, the scenario is not marked
    // complete and the next one is not unlocked here.
    for (const std::shared_ptr<TaskDataSO>& task : tasks.common->tasks) {
        if (task == nullptr || !wanted(*task)) continue;
        record.characterSaveData.UpdatePlayerProgress(task->TaskIndex());
        if (EndsScenario(*task)) {
            data.MarkScenarioComplete(scenario);
            // As the played step does: the last scenario so far opens none the catalog lacks.
            if (next != nullptr && next->HasScenario(scenario + 1)) data.UnlockScenario(scenario + 1);
        }
    }
    // A marker no task list carries: the next load rebuilds both looks from the done tasks.
    record.characterSaveData.associatedTasksIdHash = NewMarker();
    record.roomSaveData.associatedTasksIdHash = NewMarker();
    engine::Log::Info(engine::json::Value(record.characterSaveData).dump());
    // Saved last, so that the tasks, the completion and both markers go into the same save.
    saves->SaveData();
}

void ScenarioCompletionUtility::CheckPresentScenarioReloads() {
    LumaroManager* story = LumaroManager::Instance();
    if (story == nullptr) {
        FinishRun();
        return;
    }
    // The story view may answer after this tool is gone; the weak pointer then turns the callback
    // into nothing.
    auto finish = [weak = engine::Weak<ScenarioCompletionUtility>(this)] {
        if (ScenarioCompletionUtility* tool = weak.Get()) tool->FinishRun();
    };
    const int shown = story->PresentlyLoadedIndex();
    // With scenario 3 on show, a choice of 3 reloads it and a choice of 5 loads 5, and the overlay
    // stays up until the story calls finish. A choice of 2 lies behind the view, so nothing is
    // loaded and the run ends at once.
    if (scenarioIndexInput == shown) {
        story->ReloadPlayerScenario(finish);
    } else if (scenarioIndexInput > shown) {
        story->LoadPlayerScenario(scenarioIndexInput, finish);
    } else {
        FinishRun();
    }
}

// Opens the tool for the next run: it frees the Complete button, drops the choice, uncovers the
// game and closes the page.
void ScenarioCompletionUtility::FinishRun() {
    running_ = false;
    scenarioIndexInput = DEFAULT_FALLBACK;
    taskIndexInput = DEFAULT_FALLBACK;
    HideOverlay();
    if (engine::GameObject* panel = container.Get()) panel->SetActive(false);
}

void ScenarioCompletionUtility::FailRun() {
    // What earlier scenarios got is saved already and stays; the overlay must not stay up.
    engine::Log::Error("[Debug] story tool: scenario " + std::to_string(scenarioIndexInput) +
                       " could not be completed, its data did not load");
    // The overlay is up since the start of the run, so only its text changes.
    SetMessage(kLoadFailedMessage);
    // running_ stays set while the message shows, so Complete is refused until FinishRun clears it
    // at the end of the wait.
    messageRoutine_ = StartCoroutine(HideMessageAfter(kMessageSeconds, true));
}

engine::Routine ScenarioCompletionUtility::HideMessageAfter(float seconds, bool thenHidePanel) {
    engine::WaitSeconds pause(seconds);
    co_await pause;
    // True closes a failed run, page included. False follows a message shown outside a run, where
    // the page stays open for another choice.
    if (thenHidePanel) {
        FinishRun();
    } else {
        HideOverlay();
    }
}

std::string ScenarioCompletionUtility::NewMarker() {
    return kMarkerPrefix + std::to_string(engine::Random::Range(1, kMarkerLimit));
}

ScenarioCompletionUtility& ScenarioCompletionUtility::Template(engine::GameObject& panel,
                                                               engine::GameObject& canvas,
                                                               engine::Vector2 buttonAt) {
    engine::GameObject& root = engine::GameObject::Create("StoryTool", &panel);
    root.AddComponent<engine::RectTransform>().SetStretch();
    ScenarioCompletionUtility& tool = root.AddComponent<ScenarioCompletionUtility>();
    // The rows of both lists come from this data, so it has to be in place before
    // GenerateDropdownOptions runs.
    tool.scenarioCompletionUtilData = ScenarioCompletionUtilityData::Load(
        engine::ContentFolder::Default().Open(ScenarioCompletionUtilityData::kContentFile));
    // Every callback below holds the tool weakly and does nothing once it is gone.
    engine::Weak<ScenarioCompletionUtility> weak(&tool);
    PopupBuilder::LabelledButton(root, "StoryToolButton", "Story", buttonAt, {190.0f, 52.0f}, kToolColour,
                                 [weak] {
                                     if (ScenarioCompletionUtility* target = weak.Get())
                                         target->OnShowButtonClick();
                                 });

    // The tool's page over the tester panel's rows, its lists high up so the task list opens in full.
    engine::GameObject& box = engine::GameObject::Create("Container", &root);
    engine::RectTransform& rect = box.AddComponent<engine::RectTransform>();
    rect.SetStretch();
    engine::Image& back = box.AddComponent<engine::Image>();
    back.color = PopupBuilder::kPanelColour;
    back.raycastTarget = true;  // the rows under the page take no tap
    UISkin::Panel(back);
    PopupBuilder::Label(box, "Title", "Story Progress", {0.0f, 130.0f}, {300.0f, 44.0f}, 26.0f).bold = true;
    engine::Dropdown& scenarios =
        DebugPanelBuilder::Dropdown(box, "ScenarioDropdown", {-120.0f, 72.0f}, {240.0f, 52.0f});
    scenarios.onValueChanged.AddListener(&tool, [weak](int index) {
        if (ScenarioCompletionUtility* target = weak.Get()) target->OnScenarioDropdownValueChanged(index);
    });
    tool.scenarioDropdown = &scenarios;
    engine::Button& complete =
        PopupBuilder::LabelledButton(box, "CompleteButton", "Complete", {135.0f, 72.0f}, {210.0f, 52.0f},
                                     PopupBuilder::kButtonColour, [weak] {
                                         if (ScenarioCompletionUtility* target = weak.Get())
                                             target->OnCompleteButtonClicked();
                                     });
    tool.completeButton = &complete.gameObject();
    // This list has no listener: its row is read only when Complete is pressed, in ParseInputs.
    tool.taskDropdown = &DebugPanelBuilder::Dropdown(box, "TaskDropdown", {0.0f, 10.0f}, {480.0f, 52.0f});
    PopupBuilder::LabelledButton(box, "CloseButton", "Close", {0.0f, -110.0f}, {190.0f, 52.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (ScenarioCompletionUtility* target = weak.Get())
                                         target->OnShowButtonClick();
                                 });
    // The page starts closed. The Story button hangs on the root, not on the page, so it stays
    // there to open it.
    box.SetActive(false);

    // Over everything of the game canvas: no tap reaches the game while the tool writes the story.
    engine::GameObject& overlay = engine::GameObject::Create("StoryToolOverlay", &canvas);
    overlay.AddComponent<engine::RectTransform>().SetStretch();
    engine::Canvas& layer = overlay.AddComponent<engine::Canvas>();
    layer.overrideSorting = true;
    layer.sortingOrder = kOverlayOrder;
    overlay.AddComponent<engine::GraphicRaycaster>();
    engine::Image& shade = overlay.AddComponent<engine::Image>();
    shade.color = kShade;
    shade.raycastTarget = true;
    // SetMessage finds this label by its type, not by its name, so a second text under the overlay
    // could be picked in its place.
    PopupBuilder::AnchoredLabel(overlay, "Message", "", {0.05f, 0.4f}, {0.95f, 0.6f}, 30.0f,
                                engine::Color::White());
    overlay.SetActive(false);
    tool.OverlayBlockerGO = &overlay;
    tool.container = &box;
    return tool;
}

}  // namespace game
