#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/content/ContentFolder.h"
#include "engine/core/Weak.h"
#include "engine/math/Color.h"
#include "game/MainGame/CharacterRig/CharacterSkeletonAnimation.h"
#include "game/MainGame/DialogueSystem/CharacterColorProfile.h"
#include "game/MainGame/FX/CharacterRigContainer.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueAsset.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The story's dialogues: the loaded scenario's trees, who speaks them and
/// in which colour. One per game, on the persistent scene; the scenario
/// loaders hand it each dialogue asset and character they load. Trees play
/// through DialogueView::SetView.
///
/// Speakers are kept as skeletons to copy into chat boxes. The figures of
/// the rig containers are built once each on a switched-off shelf under the
/// manager; "ScenarioCharacter" is the live story character itself, held
/// weakly, so a chat box shows it in its present look.
class DialogueManager final : public Manager<DialogueManager> {
public:
    static constexpr const char* SCENARIO_CHARACTER_ID = "ScenarioCharacter";
    static constexpr const char* kContentFile = "DialogueSystem/DialogueManager";

    std::shared_ptr<const DialogueAsset> presentDialogueAsset;
    ComponentId initialDialogue;  // the tree a new scenario opens with
    std::shared_ptr<const CharacterRigContainer> _characterRigContainer;  // speakers of every scenario
    engine::Color defaultCharacterColor = engine::Color::White();
    std::vector<CharacterColorProfile> colorProfiles;

    /// Makes the asset the present one and builds the lookups. No asset (a
    /// failed load) logs an error and leaves the scenario without dialogues.
    void Init(std::shared_ptr<const DialogueAsset> dialogueAsset);
    /// The speaker "ScenarioCharacter" becomes this live skeleton.
    void AddScenarioCharacterRig(CharacterSkeletonAnimation& characterAnimation);

    /// The present asset's tree; throws std::runtime_error when it has none of that id.
    const DialogueContainer& GetCurrentDialogueTree(const std::string& treeId) const;
    bool HasDialogueAsset() const { return presentDialogueAsset != nullptr; }
    /// The speaker's skeleton, or null for an id without one.
    CharacterSkeletonAnimation* GetCharacterAnimation(const std::string& characterId) const;
    /// The speaker's profile colour, or defaultCharacterColor.
    engine::Color GetCharacterColor(const std::string& characterId) const;

    /// Plays the opening tree of a newly opened scenario with the top bar and the home put away.
    void PlayInitialDialogue();
    /// Plays the tree of the first row naming the segment, then onComplete;
    /// with no such row onComplete runs at once.
    void CheckForSegmentCompleteDialogue(int segmentIndex, std::function<void()> onComplete);

    /// The manager's content fields, from content/DialogueSystem/DialogueManager.json
    /// (speakers as a rig container file); throws engine::ContentError.
    void LoadContent(const engine::ContentFile& file, const engine::ContentFolder& folder);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DialogueManager>(*this);
    }

protected:
    void Awake() override;  // builds the scene's speakers and colours

private:
    /// Starts a tree through the dialogue view; onComplete runs when it has ended.
    void StartDialogue(const std::string& treeId, std::function<void()> onComplete);
    void AddAssetSpeakers(const CharacterRigContainer& container);
    void AddColors();
    engine::GameObject& Shelf();

    std::map<std::string, engine::Color> _colorProfileMapping;
    std::map<std::string, const DialogueContainer*> _idDialogueContainerPairs;
    std::map<std::string, engine::Weak<CharacterSkeletonAnimation>> _characterAnimationLookup;
    engine::Weak<engine::GameObject> shelf_;
    std::map<std::string, engine::Weak<CharacterSkeletonAnimation>>
        sceneSpeakers_;                                                      // built once, on the shelf
    std::map<std::string, engine::Weak<engine::GameObject>> assetSpeakers_;  // the latest per id
};

}  // namespace game
