#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueNarrativeCharacter.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/MainGame/DialogueSystem/DialogueManager.h"

namespace game {
namespace {

constexpr const char* kExpression = "Normal";  // a narrative line has no expression of its own

// The figure of a speaker: a dialogue speaker of that id, or the story
// character when the id is her name (she speaks in chats under a shared id).
const CharacterSkeletonAnimation* SpeakerFigure(const std::string& id) {
    const DialogueManager* dialogues = DialogueManager::Instance();
    if (dialogues == nullptr || id.empty()) return nullptr;
    if (const CharacterSkeletonAnimation* speaker = dialogues->GetCharacterAnimation(id)) return speaker;
    const CharacterSkeletonAnimation* story =
        dialogues->GetCharacterAnimation(DialogueManager::SCENARIO_CHARACTER_ID);
    return story != nullptr && story->CharacterName() == id ? story : nullptr;
}

}  // namespace

DialogueNarrativeCharacter& DialogueNarrativeCharacter::AddTo(engine::GameObject& picture) {
    DialogueNarrativeCharacter& portrait = picture.AddComponent<DialogueNarrativeCharacter>();
    portrait.characterImage = picture.GetComponent<engine::Image>();
    engine::GameObject& holder = engine::GameObject::Create("Character", &picture);
    holder.AddComponent<engine::RectTransform>();
    DialogueCharacter& figure = holder.AddComponent<DialogueCharacter>();
    figure.portraitRoundness = 1.0f;
    figure.portraitFill = engine::Color(1.0f, 0.914f, 0.824f, 1.0f);  // the portrait plate's own colour
    portrait.figure = &figure;
    holder.SetActive(false);
    return portrait;
}

void DialogueNarrativeCharacter::InitializeCharacter(
    const NarrativeDialogueData::NarrativeCharacter& character) {
    characterId = character.characterId;
    if (engine::Image* image = characterImage.Get()) image->SetSprite(character.characterSprite);
    ShowFigure();
}

void DialogueNarrativeCharacter::ShowFigure() {
    DialogueCharacter* holder = figure.Get();
    if (holder == nullptr) return;
    const CharacterSkeletonAnimation* speaker = SpeakerFigure(characterId.stringId);
    holder->gameObject().SetActive(speaker != nullptr);
    if (speaker == nullptr) return;
    // The picture was drawn from the setup look: the figure, drawn over its
    // window on the portrait's ground, shows what she wears now; the picture keeps the frame.
    FitFigure();
    holder->GenerateCharacter(*speaker, kExpression, gameObject().GetComponentInParent<engine::Canvas>());
}

void DialogueNarrativeCharacter::SetCharacter(bool shown, const NarrativeDialogueData::NarrativeData& line) {
    if (!shown) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    FitFigure();
    const bool speaks = characterId.stringId == line.characterId.stringId;
    SetTalking(speaks);
    const float scale = speaks ? 1.0f : listenerScale;
    transform().SetLocalScale(engine::Vector3(scale, scale, scale));
}

void DialogueNarrativeCharacter::SetTalking(bool talking) {
    if (DialogueCharacter* holder = figure.Get(); holder != nullptr && holder->gameObject().activeSelf())
        holder->SetTalking(talking);
}

void DialogueNarrativeCharacter::FitFigure() {
    const engine::RectTransform* plate = GetComponent<engine::RectTransform>();
    DialogueCharacter* holder = figure.Get();
    engine::RectTransform* rect = holder == nullptr ? nullptr : holder->GetComponent<engine::RectTransform>();
    if (plate == nullptr || rect == nullptr) return;
    const float side = std::min(plate->rect().width, plate->rect().height) * figureShare;
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetSizeDelta({side, side});
}

}  // namespace game
