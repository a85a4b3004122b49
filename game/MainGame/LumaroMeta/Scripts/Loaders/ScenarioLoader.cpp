#include "game/MainGame/LumaroMeta/Scripts/Loaders/ScenarioLoader.h"

#include <string>

#include "engine/core/Log.h"
#include "game/MainGame/AssetManagement/AssetManagerAddressed.h"
#include "game/MainGame/AssetManagement/ScenarioDownloader.h"
#include "game/MainGame/DialogueSystem/DialogueManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironmentBar.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/StoryPlacement.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/ViewportItemsHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/ScenarioCatalogHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/LumaroPlayerDataHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntity.h"
#include "game/MainGame/UI/SystemPopups/SaveProblemView.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"

namespace game {

void ScenarioLoader::LoadScenario(int scenarioIndex, bool withDialogue, Completion onComplete) {
    engine::Log::Info("Scenario Loading Started [" + std::to_string(scenarioIndex) + "]");
    if (IsRequestedScenarioAlreadyLoaded(scenarioIndex)) {
        if (onComplete) onComplete(*this);
        return;
    }
    if (IsAnyOtherScenarioPresentlyLoaded()) {
        DeActivateScenario();
        UnloadScenario();
    }
    onScenarioLoadComplete = std::move(onComplete);
    loadDialogue = withDialogue;
    presentIndex = scenarioIndex;
    LumaroManager* manager = LumaroManager::Instance();
    ScenarioCatalogHandler* catalog = manager == nullptr ? nullptr : manager->ScenarioCatalogHandler();
    if (catalog != nullptr && catalog->IsUnreadable(scenarioIndex)) {
        LeaveOutUnreadable();  // known not to read: not tried again
        return;
    }
    StartCoroutine(LoadParts());
}

bool ScenarioLoader::IsRequestedScenarioAlreadyLoaded(int scenarioIndex) const {
    const bool loaded = scenarioIndex == presentIndex;
    engine::Log::Info("Is Requested Scenario [" + std::to_string(scenarioIndex) + "] Already Loaded [" +
                      (loaded ? "True" : "False") + "]");
    return loaded;
}

bool ScenarioLoader::IsPresentScenarioCompleted() const {
    if (presentIndex == UNLOADED_IDX) return false;
    LumaroPlayerDataHandler* save = LumaroPlayerDataHandler::Instance();
    return save != nullptr && save->GetScenarioData(presentIndex).IsCompleted;
}

void ScenarioLoader::WaitForLoadCompletion(std::function<void()> onLoaded) {
    StartCoroutine(WaitForEntities(std::move(onLoaded)));
}

engine::Routine ScenarioLoader::WaitForEntities(std::function<void()> onLoaded) {
    engine::WaitUntil entities([this] { return EntitiesLoaded(); });
    if (!EntitiesLoaded()) co_await entities;
    if (onLoaded) onLoaded();
}

game::CharacterLoader* ScenarioLoader::Characters() {
    if (characterLoader.Get() == nullptr) characterLoader = GetComponent<game::CharacterLoader>();
    return characterLoader.Get();
}

game::RoomLoader* ScenarioLoader::Rooms() {
    if (roomLoader.Get() == nullptr) roomLoader = GetComponent<game::RoomLoader>();
    return roomLoader.Get();
}

game::TaskHandler* ScenarioLoader::TaskHandler() {
    if (taskHandler.Get() == nullptr) taskHandler = GetComponent<game::TaskHandler>();
    if (taskHandler.Get() == nullptr) taskHandler = &gameObject().AddComponent<game::TaskHandler>();
    return taskHandler.Get();
}

const TasksDataSO* ScenarioLoader::TasksOf(const std::shared_ptr<const ScenarioEntitySO>& entity) {
    return entity == nullptr ? nullptr : entity->TasksDataSO();
}

CommonLoader* ScenarioLoader::Commons() {
    if (commonStuffLoader.Get() == nullptr) commonStuffLoader = GetComponent<CommonLoader>();
    return commonStuffLoader.Get();
}

DialogueAssetLoader* ScenarioLoader::Dialogues() {
    if (dialogueAssetLoader.Get() == nullptr) {
        dialogueAssetLoader = GetComponent<DialogueAssetLoader>();
        if (dialogueAssetLoader.Get() == nullptr)
            dialogueAssetLoader = &gameObject().AddComponent<DialogueAssetLoader>();
    }
    return dialogueAssetLoader.Get();
}

// The scenario's own character speaks in its dialogues. Bound at each load
// and each activation: after a visit the visited character is gone. A
// figure whose content gives it no name speaks under the catalog's.
void ScenarioLoader::BindScenarioCharacter() {
    Character* character = loadedCharacter.Get();
    DialogueManager* dialogues = DialogueManager::Instance();
    if (character == nullptr || dialogues == nullptr) return;
    CharacterSkeletonAnimation* skeleton =
        character->gameObject().GetComponentInChildren<CharacterSkeletonAnimation>(true);
    if (skeleton == nullptr) return;
    if (skeleton->characterName.empty()) skeleton->characterName = CatalogCharacterName(presentIndex);
    dialogues->AddScenarioCharacterRig(*skeleton);
}

std::string ScenarioLoader::CatalogCharacterName(int scenario) {
    LumaroManager* manager = LumaroManager::Instance();
    ScenarioCatalogHandler* catalog = manager == nullptr ? nullptr : manager->ScenarioCatalogHandler();
    if (catalog == nullptr || !catalog->HasScenario(scenario)) return std::string();
    std::shared_ptr<const ScenarioAssetDataSO> entry = catalog->GetScenarioData(scenario);
    return entry == nullptr ? std::string() : entry->characterName;
}

engine::Routine ScenarioLoader::LoadParts() {
    const int scenario = presentIndex;
    game::CharacterLoader* characters = Characters();
    game::RoomLoader* rooms = Rooms();
    CommonLoader* commons = Commons();
    if (characters == nullptr || rooms == nullptr || commons == nullptr) {
        engine::Log::Error("Scenario " + std::to_string(scenario) + ": the loader lacks its part loaders");
        co_return;
    }
    auto failed = std::make_shared<bool>(false);
    characterLoadComplete = false;
    roomLoadComplete = false;
    dialogueLoadComplete = !loadDialogue;
    engine::Weak<ScenarioLoader> self(this);
    if (loadDialogue) {
        if (DialogueAssetLoader* dialogues = Dialogues()) {
            dialogues->LoadDialogueAsset(scenario, [self](std::shared_ptr<const DialogueAsset> asset) {
                ScenarioLoader* loader = self.Get();
                if (loader == nullptr) return;
                loader->loadedDialogue = asset;
                if (DialogueManager* manager = DialogueManager::Instance()) manager->Init(std::move(asset));
                loader->dialogueLoadComplete = true;
                engine::Log::Info("Dialogue load complete");
            });
        } else {
            dialogueLoadComplete = true;
        }
    }
    characters->LoadCharacter(scenario, [self, failed](std::shared_ptr<const ScenarioEntitySO> entity) {
        ScenarioLoader* loader = self.Get();
        if (loader == nullptr) return;
        if (entity == nullptr) *failed = true;
        loader->loadedCharacterScenarioEntity = entity;
        if (entity != nullptr)
            loader->loadedCharacter = entity->GetInstantiatedItem()->GetComponent<Character>();
        loader->characterLoadComplete = true;
        loader->BindScenarioCharacter();
        engine::Log::Info("Character load complete");
    });
    rooms->LoadRoom(scenario, [self, failed](std::shared_ptr<const ScenarioEntitySO> entity) {
        ScenarioLoader* loader = self.Get();
        if (loader == nullptr) return;
        if (entity == nullptr) *failed = true;
        loader->loadedRoomScenarioEntity = entity;
        if (entity != nullptr) loader->loadedRoom = entity->GetInstantiatedItem()->GetComponent<Room>();
        loader->roomLoadComplete = true;
        engine::Log::Info("Room load complete");
    });
    engine::WaitUntil entities(
        [this] { return characterLoadComplete && roomLoadComplete && dialogueLoadComplete; });
    if (!(characterLoadComplete && roomLoadComplete && dialogueLoadComplete)) co_await entities;
    if (*failed) {
        LeaveOutUnreadable();
        co_return;
    }
    commonStuffLoadComplete = false;
    auto commonDone = std::make_shared<bool>(false);
    commons->LoadCommonStuff(scenario, loadedCharacterScenarioEntity, loadedRoomScenarioEntity,
                             [self, failed, commonDone](std::shared_ptr<const CommonScenarioDataSO> common) {
                                 ScenarioLoader* loader = self.Get();
                                 if (loader == nullptr) return;
                                 if (common == nullptr) *failed = true;
                                 loader->commonScenarioDataSO = common;
                                 loader->commonStuffLoadComplete = common != nullptr;
                                 *commonDone = true;
                             });
    engine::WaitUntil common([commonDone] { return *commonDone; });
    if (!*commonDone) co_await common;
    if (*failed) {
        LeaveOutUnreadable();
        co_return;
    }
    // A finished scenario opens every tab; otherwise its tasks open the ones they work in.
    if (LumaroEnvironmentBar* bar = LumaroEnvironmentBar::Instance()) {
        LumaroPlayerDataHandler* save = LumaroPlayerDataHandler::Instance();
        if (save != nullptr && save->GetScenarioData(scenario).IsCompleted)
            bar->UnlockEnvironments();
        else
            bar->LockEnvironments();
    }
    if (game::TaskHandler* tasks = TaskHandler())
        tasks->Init(scenario, TasksOf(loadedCharacterScenarioEntity), TasksOf(loadedRoomScenarioEntity),
                    commonScenarioDataSO->TasksDataSO(), commonScenarioDataSO->SegmentRewardData());
    Completion done = std::move(onScenarioLoadComplete);
    onScenarioLoadComplete = nullptr;
    if (done) done(*this);
    engine::Log::Info("CommonStuff load complete");
}

// Once on the device, a scenario whose content does not read would fail the
// same way at every try: it is left out, said once, and the load goes on with
// the scenario below it that reads, ultimately the shipped scenario 1.
void ScenarioLoader::LeaveOutUnreadable() {
    const int scenario = presentIndex;
    const bool withDialogue = loadDialogue;
    Completion onComplete = std::move(onScenarioLoadComplete);
    UnloadScenario();
    LumaroManager* manager = LumaroManager::Instance();
    ScenarioCatalogHandler* catalog = manager == nullptr ? nullptr : manager->ScenarioCatalogHandler();
    if (catalog != nullptr && catalog->HasScenario(scenario) && !catalog->IsUnreadable(scenario)) {
        catalog->MarkUnreadable(scenario);
        engine::Log::Error("Scenario " + std::to_string(scenario) +
                           " could not be read: it is left out until its content changes");
        TellUnreadable(scenario);
    }
    int fallback = catalog == nullptr ? 0 : catalog->ReadableBelow(scenario);
    if (fallback == 0 && catalog != nullptr && AssetManagerAddressed::UseShippedCatalog()) {
        engine::Log::Warning("Scenario " + std::to_string(scenario) + ": the shipped scenario 1 serves");
        catalog->TakeBack(1);
        fallback = 1;
    }
    if (fallback > 0) {
        LoadScenario(fallback, withDialogue, std::move(onComplete));
        return;
    }
    engine::Log::Error("No scenario reads: the game goes on without a story");
    if (onComplete) onComplete(*this);
}

void ScenarioLoader::TellUnreadable(int scenario) {
    SaveProblemView* notice = GlobalUIManager::TryGetView<SaveProblemView>();
    if (notice == nullptr) return;
    notice->Show("Episode " + std::to_string(scenario) + " cannot be opened",
                 "Its download is damaged, so the story goes on in an episode before it. The episode comes "
                 "back once a good copy reaches the device.");
}

void ScenarioLoader::ActivateScenario() {
    LumaroEnvironmentHandler* environments = LumaroEnvironmentHandler::Instance();
    if (game::TaskHandler* tasks = TaskHandler()) {  // the edit buttons show and float in the view
        tasks->OnScenarioActivated();
        if (ViewportItemsHandler* viewport = environments ? environments->ViewportItemsHandler() : nullptr)
            viewport->SetFloaterItems(tasks->FloaterParts());
    }
    if (environments == nullptr) {  // no story world: they show where they stand
        ToggleCharacterDisplay(true);
        ToggleRoomDisplay(true);
        isActive = true;
        BindScenarioCharacter();
        return;
    }
    environments->SwitchToInitialEnvironment();
    engine::Weak<ScenarioLoader> self(this);
    environments->DeregisterOnEnvironmentChanged(environmentListener_);
    environmentListener_ =
        std::make_shared<std::function<void(LumaroEnvironment*)>>([self](LumaroEnvironment* shown) {
            if (ScenarioLoader* loader = self.Get()) {
                StoryPlacement::SetCharacter(loader->LoadedCharacter(), shown);
                StoryPlacement::SetRoom(loader->LoadedRoom(), shown);
            }
        });
    (*environmentListener_)(environments->ActiveEnvironment());
    environments->RegisterOnEnvironmentChanged(environmentListener_);
    if (LumaroEnvironmentBar* bar = LumaroEnvironmentBar::Instance())
        bar->Highlight(environments->ActiveEnvironment());
    isActive = true;
    BindScenarioCharacter();
}

void ScenarioLoader::DeActivateScenario() {
    if (game::TaskHandler* tasks = TaskHandler()) tasks->OnScenarioDeactivated();
    if (LumaroEnvironmentHandler* environments = LumaroEnvironmentHandler::Instance()) {
        if (ViewportItemsHandler* viewport = environments->ViewportItemsHandler())
            viewport->ClearFloaterItems();
        environments->DeregisterOnEnvironmentChanged(environmentListener_);
    }
    ToggleCharacterDisplay(false);
    ToggleRoomDisplay(false);
    isActive = false;
}

void ScenarioLoader::ToggleCharacterDisplay(bool show) {
    if (Character* character = loadedCharacter.Get()) character->gameObject().SetActive(show);
}

void ScenarioLoader::ToggleRoomDisplay(bool show) {
    Room* room = loadedRoom.Get();
    if (room == nullptr) return;
    if (RoomRenderersHandler* renderers = room->RoomRendererHandler())
        renderers->SetRenderersActive(show);
    else
        room->gameObject().SetActive(show);
}

void ScenarioLoader::UnloadScenario() {
    StopAllCoroutines();
    if (game::CharacterLoader* characters = Characters()) characters->UnloadCharacterAssets();
    if (game::RoomLoader* rooms = Rooms()) rooms->UnloadAsset();
    if (CommonLoader* commons = Commons()) commons->UnloadAsset();
    if (loadDialogue)
        if (DialogueAssetLoader* dialogues = Dialogues()) dialogues->UnloadAsset();
    if (game::TaskHandler* tasks = TaskHandler()) tasks->OnScenarioUnload();
    characterLoadComplete = roomLoadComplete = dialogueLoadComplete = commonStuffLoadComplete = false;
    presentIndex = UNLOADED_IDX;
    loadedCharacterScenarioEntity = nullptr;
    loadedRoomScenarioEntity = nullptr;
    loadedCharacter.Reset();
    loadedRoom.Reset();
    loadedDialogue = nullptr;
    commonScenarioDataSO = nullptr;
    onScenarioLoadComplete = nullptr;
}

}  // namespace game
