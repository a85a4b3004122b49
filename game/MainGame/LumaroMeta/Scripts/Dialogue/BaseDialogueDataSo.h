#pragma once
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/CharacterPosition.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueCharacterData.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// The kinds of dialogue entry; each is shown by the panel that takes it.
enum class DialogueKind {
    Chat,       // ChatDialogueDataSo
    Image,      // ImageDialogueDataSo
    Black,      // BlackDialogueDataSo
    Cinematic,  // CinematicDialogueDataSo
    Action,     // ActionDialogueDataSo
    Animator,   // AnimatorDialogueDataSo
    Narrative,  // NarrativeDialogueData
};

/// One entry of a dialogue tree. The chain runs along nextDialogueData; the
/// entries are owned by their tree, so the link is weak. The reader fills
/// the fields of the entry's own kind; the panels of the other kinds add
/// theirs as they come.
struct BaseDialogueDataSo {
    virtual ~BaseDialogueDataSo() = default;

    DialogueKind kind = DialogueKind::Chat;
    ComponentId id;
    std::weak_ptr<const BaseDialogueDataSo> nextDialogueData;  // none ends the tree
    bool canAutoPlay = false;                                  // chat and image entries only
};

/// A line said by a speaker; "<PLAYER_NAME>" in the text becomes the player's name.
struct ChatDialogueDataSo final : BaseDialogueDataSo {
    std::string dialogueText;
    DialogueCharacterData speakerCharacter;
    CharacterPosition characterPosition = CharacterPosition::Left;
};

/// A picture in the chat.
struct ImageDialogueDataSo final : BaseDialogueDataSo {
    engine::SpritePtr dialogueImageSprite;
};

/// A black card with typed text.
struct BlackDialogueDataSo final : BaseDialogueDataSo {
    std::string dialogue;
};

/// A game action run from the dialogue (such as asking for the player's name).
struct ActionDialogueDataSo final : BaseDialogueDataSo {
    int actionId = 0;
};

}  // namespace game
