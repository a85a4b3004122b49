/*
 * Fills a chat box from one entry and tells its owner when the box has appeared. ShowBox picks the
 * bubble first, because the bubble supplies the text object that the line is written to and that
 * FaceSide may turn. It then fills in the speaker, writes the line, faces the box to its side and
 * starts a short routine that runs the owner's action. ActivateImmediate cuts that routine short,
 * and the action with it. Template builds the matching object tree, with the bubbles in the order
 * that ShowBox's fallback relies on.
 */
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueChatBox.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/render/RichText.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/DialogueSystem/DialogueManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueTemplateParts.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/Widgets/UISkin.h"

namespace game {
namespace {

constexpr engine::Vector3 kTurned{0.0f, 180.0f, 0.0f};

void Turn(engine::Component* component) {
    if (component != nullptr) component->transform().SetLocalEulerAngles(kTurned);
}

}  // namespace

// Searches only the original line, so a name that itself contains the mark is not replaced again.
// For "Hi <PLAYER_NAME>!" and the escaped name Ann, the mark is found at 3, "Hi " and "Ann" are
// appended, the search goes on from 3 + 13 = 16, and the rest, "!", follows. A line without the
// mark comes back unchanged.
std::string DialogueChatBox::SubstitutePlayerName(const std::string& line, const std::string& playerName) {
    const std::string name = engine::RichText::Escape(playerName);
    const std::string mark = PLAYERNAME_SUBSTITUTE;
    std::string shown;
    std::size_t from = 0;
    for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, from)) {
        shown.append(line, from, at - from).append(name);
        from = at + mark.size();
    }
    return shown.append(line, from, std::string::npos);
}

void DialogueChatBox::ShowBox(const IDialoguePanel::Entry& entry) {
    dialogueData = std::dynamic_pointer_cast<const ChatDialogueDataSo>(entry);
    // Cleared before the type check, so an entry that is not a chat line leaves no old text here.
    // Such an entry also starts no routine, and the owner's action does not run.
    dialogue.clear();
    if (dialogueData == nullptr) return;
    const ChatDialogueDataSo& chat = *dialogueData;
    DialogueManager* manager = DialogueManager::Instance();
    const std::string& speaker = chat.speakerCharacter.characterId.stringId;
    const engine::Color color =
        manager != nullptr ? manager->GetCharacterColor(speaker) : engine::Color::White();

    ChatBoxBackground* chosen = nullptr;
    for (const engine::Weak<ChatBoxBackground>& background : boxBackground)
        if (ChatBoxBackground* live = background.Get();
            live != nullptr && chosen == nullptr && live->ProfileId() == chat.speakerCharacter.expressionId)
            chosen = live;
    // With no bubble for the expression the first one serves; with no bubbles at all, dialogueText
    // stays as it was.
    if (chosen == nullptr && !boxBackground.empty()) chosen = boxBackground.front().Get();
    if (chosen != nullptr) {
        chosen->SetActive();
        chosen->SetColor(color);
        dialogueText = chosen->GetDialogueText();
    }
    ShowSpeaker(chat, color);
    dialogue = SubstitutePlayerName(chat.dialogueText, GameManager::PlayerName);
    if (engine::Text* text = dialogueText.Get()) text->SetText(dialogue);
    FaceSide(chat);
    initAnimRoutine = StartCoroutine(InitAnimation());
}

void DialogueChatBox::ShowSpeaker(const ChatDialogueDataSo& chat, engine::Color color) {
    DialogueManager* manager = DialogueManager::Instance();
    const std::string& speaker = chat.speakerCharacter.characterId.stringId;
    CharacterSkeletonAnimation* skeleton =
        manager != nullptr ? manager->GetCharacterAnimation(speaker) : nullptr;
    // The id is the name unless the speaker has a figure with a name of its own. Either is
    // escaped, so markup characters in it show as text.
    std::string name = speaker;
    if (skeleton != nullptr && !skeleton->CharacterName().empty()) name = skeleton->CharacterName();
    if (engine::Text* text = nameText.Get()) text->SetText(engine::RichText::Escape(name));
    if (skeleton == nullptr) {
        // A speaker without a figure still speaks, under its id.
        static std::set<std::string> warned;
        // The set is static and insert reports true only for a new id, so each speaker is warned
        // about once per run, not once per line.
        if (warned.insert(speaker).second)
            engine::Log::Warning("Dialogue speaker '" + speaker + "' has no figure: its id is its name");
    } else if (DialogueCharacter* character = dialogueCharacter.Get()) {
        // Looked up at the first line that needs it and then kept; the figure is sorted relative
        // to this canvas.
        if (canvas.Get() == nullptr) canvas = gameObject().GetComponentInParent<engine::Canvas>();
        character->GenerateCharacter(*skeleton, chat.speakerCharacter.expressionId.stringId, canvas.Get());
    }
    if (engine::Image* base = nameBase.Get()) base->color = color;
    if (engine::Image* base = characterBase.Get()) base->color = color;
}

void DialogueChatBox::FaceSide(const ChatDialogueDataSo& chat) {
    // Right and None both mirror the box. Turning a text by 180 degrees inside a box turned by 180
    // makes 360, so it reads normally, while the portrait stays mirrored with the box.
    if (chat.characterPosition != CharacterPosition::Left) {
        transform().SetLocalEulerAngles(kTurned);
        Turn(nameText.Get());
        Turn(dialogueText.Get());
    } else if (chat.speakerCharacter.characterId.stringId == DialogueManager::SCENARIO_CHARACTER_ID) {
        // On the left the box is not turned, so this speaker's portrait is turned on its own.
        Turn(dialogueCharacter.Get());
    }
}

engine::Routine DialogueChatBox::InitAnimation() {
    // The wait also gives the caller time to set the action: DialogueChatPanel does so only after
    // ShowBox has returned.
    co_await engine::WaitSeconds(delay);
    // Runs a copy, so the callable stays alive even if the action replaces onAnimComplete or
    // destroys this box.
    if (std::function<void()> action = onAnimComplete) action();
}

void DialogueChatBox::ActivateImmediate() {
    // With the routine stopped the owner's action does not run, so the caller must do for itself
    // whatever it expected from that action.
    initAnimRoutine.Stop();
    transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

engine::Template DialogueChatBox::Template(const std::vector<std::string>& expressions) {
    // The builder keeps its own copy of the expression list, because it runs at each
    // instantiation, when the caller's list may no longer exist.
    return {
        "ChatBox", [expressions](engine::GameObject& root) {
            using Parts = DialogueTemplateParts;
            engine::RectTransform& rect = root.AddComponent<engine::RectTransform>();
            rect.SetSizeDelta({kWidth, kHeight});
            DialogueChatBox& box = root.AddComponent<DialogueChatBox>();
            engine::Image& characterBase =
                Parts::Picture(root, "CharacterBase", {-178.0f, 8.0f}, {124.0f, 124.0f});
            UISkin::Card(characterBase);
            box.characterBase = &characterBase;
            // The portrait fills the card inside its edge and keeps to its rounded corners.
            engine::GameObject& holder =
                Parts::Rect(characterBase.gameObject(), "Character", {0.0f, 0.0f}, {116.0f, 116.0f});
            DialogueCharacter& portrait = holder.AddComponent<DialogueCharacter>();
            portrait.portraitRoundness = 0.24f;
            box.dialogueCharacter = &portrait;
            engine::Image& nameBase = Parts::Picture(root, "NameBase", {-178.0f, -68.0f}, {138.0f, 34.0f});
            UISkin::Plate(nameBase);
            box.nameBase = &nameBase;
            engine::Text& name = PopupBuilder::Label(nameBase.gameObject(), "NameText", "", {0.0f, 0.0f},
                                                     {130.0f, 30.0f}, 20.0f);
            name.bold = true;
            box.nameText = &name;
            for (std::size_t i = 0; i < expressions.size(); ++i) {
                engine::Image& bubble =
                    Parts::Picture(root, "Bubble_" + expressions[i], {62.0f, 0.0f}, {344.0f, 150.0f});
                // Each expression has a bubble of its own shape.
                switch (i % 3) {
                    // The three looks repeat in turn: with five expressions they are Panel, Card,
                    // Plate, Panel, Card.
                    case 0:
                        UISkin::Panel(bubble);
                        break;
                    case 1:
                        UISkin::Card(bubble);
                        break;
                    default:
                        UISkin::Plate(bubble);
                        break;
                }
                ChatBoxBackground& background = bubble.gameObject().AddComponent<ChatBoxBackground>();
                background.profileId = ComponentId(expressions[i]);
                background.backgroundImage = &bubble;
                engine::Text& line = PopupBuilder::Label(bubble.gameObject(), "DialogueText", "",
                                                         {0.0f, 0.0f}, {316.0f, 128.0f}, 23.0f);
                line.alignment = engine::TextAnchor::MiddleLeft;
                background.dialogueText = &line;
                // All bubbles start switched off; ShowBox activates the one it chooses.
                bubble.gameObject().SetActive(false);
                // Keeps the order of the expressions, which makes the bubble of expressions[0] the
                // fallback.
                box.boxBackground.emplace_back(&background);
            }
        }};
}

}  // namespace game
