/*
 * Keeps the speakers, colours and dialogue trees that dialogues look up by string id, and starts
 * dialogues through the dialogue view. LoadContent supplies the scene's own settings, Awake turns
 * them into figures and colours, and Init then brings in one scenario's asset, whose speakers take
 * precedence over the scene's. The tree lookup holds pointers into the current asset, which the
 * manager keeps alive through its shared pointer. Starting a dialogue always passes on a
 * completion callback, which runs at once if there is no view.
 */
#include "game/MainGame/DialogueSystem/DialogueManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueView.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

// Uses what LoadContent stored, so that has to run first for the scene's speakers to get their
// figures. An object that did not become the registered instance stops before it creates any.
void DialogueManager::Awake() {
    Manager<DialogueManager>::Awake();
    if (!IsRegisteredInstance()) return;
    if (_characterRigContainer != nullptr) {
        for (const CharacterRigBind& bind : _characterRigContainer->characterRigs) {
            engine::GameObject& figure = engine::Instantiate(bind.rigAnimation, &Shelf());
            sceneSpeakers_[bind.characterId.stringId] = figure.GetComponent<CharacterSkeletonAnimation>();
        }
    }
    for (const auto& [id, speaker] : sceneSpeakers_)
        _characterAnimationLookup[id] = speaker;
    AddColors();
}

// Created on first use and again if the old one is gone. It is switched off before any figure is
// put under it, so the figures wait there without being active.
engine::GameObject& DialogueManager::Shelf() {
    if (engine::GameObject* shelf = shelf_.Get()) return *shelf;
    engine::GameObject& shelf = engine::GameObject::Create("SpeakerShelf", &gameObject());
    shelf.SetActive(false);
    shelf_ = &shelf;
    return shelf;
}

// Without an asset the trees are cleared, so a tree lookup throws and a segment check completes at
// once. Speakers and colours stay as they were.
void DialogueManager::Init(std::shared_ptr<const DialogueAsset> dialogueAsset) {
    if (dialogueAsset == nullptr) {
        engine::Log::Error(
            "DialogueManager: a scenario's dialogue asset did not load; its dialogues cannot play");
        presentDialogueAsset = nullptr;
        _idDialogueContainerPairs.clear();
        return;
    }
    presentDialogueAsset = std::move(dialogueAsset);
    // The scene's speakers are written back first, which undoes overrides left by the previous
    // asset; the new asset's speakers then go on top. If both the scene and the old asset define
    // an id and the new asset does not, the scene's figure returns. An id known only from the old
    // asset keeps its figure.
    for (const auto& [id, speaker] : sceneSpeakers_)
        _characterAnimationLookup[id] = speaker;
    if (presentDialogueAsset->characterRigContainer != nullptr)
        AddAssetSpeakers(*presentDialogueAsset->characterRigContainer);
    // These pointers refer to elements of the asset's own list, so they have to be rebuilt
    // whenever the asset is replaced.
    _idDialogueContainerPairs.clear();
    for (const DialogueContainer& tree : presentDialogueAsset->dialogueContainers)
        if (!_idDialogueContainerPairs.emplace(tree.treeId.stringId, &tree).second)
            throw engine::ContentError(presentDialogueAsset->name, "dialogueContainers",
                                       "repeats the tree id '" + tree.treeId.stringId + "'");
    AddColors();
}

void DialogueManager::AddAssetSpeakers(const CharacterRigContainer& container) {
    for (const CharacterRigBind& bind : container.characterRigs) {
        const std::string& id = bind.characterId.stringId;
        // A figure made earlier for the same id is destroyed first, so running Init repeatedly
        // does not pile up copies. Only figures made from assets are in this map, so a scene
        // speaker with the same id survives and can be restored later.
        if (engine::GameObject* old = assetSpeakers_[id].Get()) engine::Destroy(*old);
        engine::GameObject& figure = engine::Instantiate(bind.rigAnimation, &Shelf());
        assetSpeakers_[id] = &figure;
        _characterAnimationLookup[id] = figure.GetComponent<CharacterSkeletonAnimation>();
    }
}

// Runs from both Awake and Init. Since emplace leaves an existing id alone, repeated calls add
// only new ids, and a colour changed after its first entry is not picked up.
void DialogueManager::AddColors() {
    for (const CharacterColorProfile& profile : colorProfiles)
        _colorProfileMapping.emplace(profile.characterId.stringId, profile.color);  // the first one wins
}

// Replaces the previous scenario character under one fixed id. Init does not clear this entry, so
// it lasts across a change of asset unless a speaker with the same id overwrites it.
void DialogueManager::AddScenarioCharacterRig(CharacterSkeletonAnimation& characterAnimation) {
    _characterAnimationLookup[SCENARIO_CHARACTER_ID] = &characterAnimation;
}

// The reference points into the current asset, so it should not be kept beyond the next Init.
const DialogueContainer& DialogueManager::GetCurrentDialogueTree(const std::string& treeId) const {
    auto found = _idDialogueContainerPairs.find(treeId);
    if (found == _idDialogueContainerPairs.end() || presentDialogueAsset == nullptr)
        throw std::runtime_error(
            "TreeID :" + treeId + " Not Found On DialogueAssertSO : " +
            (presentDialogueAsset == nullptr ? std::string("none") : presentDialogueAsset->name));
    return *found->second;
}

// Null covers two cases: an id that was never added, and a speaker whose figure has since been
// destroyed.
CharacterSkeletonAnimation* DialogueManager::GetCharacterAnimation(const std::string& characterId) const {
    auto found = _characterAnimationLookup.find(characterId);
    return found == _characterAnimationLookup.end() ? nullptr : found->second.Get();
}

engine::Color DialogueManager::GetCharacterColor(const std::string& characterId) const {
    auto found = _colorProfileMapping.find(characterId);
    return found == _colorProfileMapping.end() ? defaultCharacterColor : found->second;
}

// The top bar and home panel are hidden for the dialogue and shown again by the completion
// callback. The callback looks the views up afresh, so it holds no pointers to views that may be
// gone by then.
void DialogueManager::PlayInitialDialogue() {
    if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>()) bar->HideView();
    if (HomePanel* home = GameplayUIManager::TryGetView<HomePanel>()) home->HideView();
    StartDialogue(initialDialogue.stringId, [] {
        if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>()) bar->ShowView();
        if (HomePanel* home = GameplayUIManager::TryGetView<HomePanel>()) home->ShowView();
    });
}

// The first row for the segment wins, and the callback moves into that dialogue, hence the
// immediate return. With no asset or no matching row the callback runs at once, so the caller
// continues either way.
void DialogueManager::CheckForSegmentCompleteDialogue(int segmentIndex, std::function<void()> onComplete) {
    if (presentDialogueAsset != nullptr) {
        for (const DialoguePerSegment& row : presentDialogueAsset->dialoguePerSegments) {
            if (row.segmentID != segmentIndex) continue;
            StartDialogue(row.dialogueTreeID.stringId, std::move(onComplete));
            return;
        }
    }
    if (onComplete) onComplete();
}

void DialogueManager::StartDialogue(const std::string& treeId, std::function<void()> onComplete) {
    if (DialogueView* view = GameplayUIManager::GetView<DialogueView>()) {
        view->SetView(treeId, std::move(onComplete));
        return;
    }
    engine::Log::Warning("Dialogue " + treeId + ": no dialogue view");
    if (onComplete) onComplete();
}

namespace {

// The JSON form of the manager's settings. The rig container is only a file name here; LoadContent
// opens that file and keeps the loaded container instead.
struct ManagerRecord {
    ComponentId initialDialogue;
    std::string characterRigContainer;  // content file of the speakers; empty: none
    engine::Color defaultCharacterColor = engine::Color::White();
    std::vector<CharacterColorProfile> colorProfiles;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ManagerRecord, initialDialogue, characterRigContainer,
                                                defaultCharacterColor, colorProfiles)

}  // namespace

// Both checks on the record come before the first assignment, so a record they refuse leaves the
// manager's settings unchanged.
void DialogueManager::LoadContent(const engine::ContentFile& file, const engine::ContentFolder& folder) {
    ManagerRecord record = file.Read<ManagerRecord>();
    if (record.initialDialogue.stringId.empty())
        throw engine::ContentError(file.Name(), "initialDialogue", "is empty");
    for (std::size_t i = 0; i < record.colorProfiles.size(); ++i)
        if (record.colorProfiles[i].characterId.stringId.empty())
            throw engine::ContentError(file.Name(), "colorProfiles[" + std::to_string(i) + "].characterId",
                                       "is empty");
    initialDialogue = record.initialDialogue;
    defaultCharacterColor = record.defaultCharacterColor;
    colorProfiles = std::move(record.colorProfiles);
    // An empty name loads nothing and leaves the current container in place. Awake accepts having
    // none, and the speakers then come from scenario assets and AddScenarioCharacterRig.
    if (!record.characterRigContainer.empty())
        _characterRigContainer =
            CharacterRigContainer::Load(folder.Open(record.characterRigContainer), folder);
}

}  // namespace game
