#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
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

/// The kind's class name as content writes it ("ChatDialogueDataSo").
const char* DialogueKindName(DialogueKind kind);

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

/// A cinematic: a canvas skeleton that plays one clip per step under that step's caption.
struct CinematicDialogueDataSo final : BaseDialogueDataSo {
    std::shared_ptr<const engine::Template> cinematicRigAnimation;  // root has a CinematicRigAnimation
    std::vector<ComponentId> animationSequence;                     // one clip id per step
    std::vector<std::string> dialogueSequence;                      // one caption per step, same length
};

/// One line of a two-sided animated conversation.
struct ConversationData {
    CharacterPosition characterPosition = CharacterPosition::Left;
    std::string dialogue;
};

/// A two-sided conversation played by an animated scene.
struct AnimatorDialogueDataSo final : BaseDialogueDataSo {
    std::shared_ptr<const engine::Template>
        dialogueAnimatorAnimation;                       // root has a DialogueAnimatorAnimation
    std::vector<ConversationData> conversationSequence;  // not empty
};

/// An illustrated scene: a background, a portrait on each side and their lines.
struct NarrativeDialogueData final : BaseDialogueDataSo {
    struct NarrativeCharacter {
        ComponentId characterId;
        engine::SpritePtr characterSprite;
    };
    struct NarrativeData {
        ComponentId characterId;  // who says this line
        std::string dialogue;
        bool hasLeftCharacter = true;
        bool hasRightCharacter = true;
    };

    engine::SpritePtr background;
    NarrativeCharacter leftCharacter;
    NarrativeCharacter rightCharacter;
    std::vector<NarrativeData> narratives;  // not empty
};

}  // namespace game
