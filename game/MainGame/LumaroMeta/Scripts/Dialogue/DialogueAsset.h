#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/MainGame/FX/CharacterRigContainer.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/BaseDialogueDataSo.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// One dialogue tree: its entries, the first of which starts it.
struct DialogueContainer {
    ComponentId treeId;
    std::vector<std::shared_ptr<const BaseDialogueDataSo>> dialogues;  // not empty
    bool isSkippable = true;

    const BaseDialogueDataSo* StartingDialogue() const {
        return dialogues.empty() ? nullptr : dialogues.front().get();
    }
};

/// Which tree plays when a segment of tasks is completed (segments counted from 0).
struct DialoguePerSegment {
    int segmentID = 0;
    ComponentId dialogueTreeID;
};

/// Every dialogue of one scenario, at the address "dialogue" + N.
class DialogueAsset final {
public:
    /// The tree the story opens a new scenario with, from scenario 2 on.
    static constexpr const char* kInitialDialogue = "Initial";

    std::string name;
    std::vector<DialogueContainer> dialogueContainers;
    std::vector<DialoguePerSegment> dialoguePerSegments;
    std::shared_ptr<const CharacterRigContainer> characterRigContainer;  // optional: this scenario's speakers

    /// The tree of the id, or null.
    const DialogueContainer* FindTree(const std::string& treeId) const;
};

}  // namespace game
