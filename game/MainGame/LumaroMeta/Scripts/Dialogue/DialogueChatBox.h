#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/ChatBoxBackground.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueCharacter.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/IDialogueBox.h"

namespace game {

/// One chat line: the speaker's figure and name on bases in the speaker's
/// colour, and the line on the speech bubble of the speaker's expression.
/// A line from the right (or from no side) is the box mirrored, its texts
/// turned back so they read normally. On the root of the chat box template.
class DialogueChatBox final : public engine::Behaviour, public IDialogueBox {
public:
    static constexpr const char* PLAYERNAME_SUBSTITUTE = "<PLAYER_NAME>";
    static constexpr float kWidth = 500.0f;
    static constexpr float kHeight = 170.0f;

    engine::Weak<engine::Text> nameText;
    engine::Weak<engine::Image> nameBase;
    engine::Weak<engine::Image> characterBase;
    engine::Weak<DialogueCharacter> dialogueCharacter;
    std::vector<engine::Weak<ChatBoxBackground>> boxBackground;  // the first serves unknown expressions
    engine::Weak<engine::Text> dialogueText;                     // the chosen background's
    std::string dialogue;
    std::shared_ptr<const ChatDialogueDataSo> dialogueData;
    std::function<void()> onAnimComplete;
    engine::RoutineHandle initAnimRoutine;
    float delay = 0.001f;                 // seconds before the box counts as appeared
    engine::Weak<engine::Canvas> canvas;  // the dialogue view's, for the figure's sorting

    engine::Behaviour& GetBehaviour() override { return *this; }
    DialogueKind Type() const override { return DialogueKind::Chat; }
    void ShowBox(const IDialoguePanel::Entry& entry) override;
    void ActivateImmediate() override;
    void SetPostAnimAction(std::function<void()> action) override { onAnimComplete = std::move(action); }
    void Destroy() override { engine::Destroy(gameObject()); }

    /// The line as shown: every "<PLAYER_NAME>" replaced by the name, which is escaped.
    static std::string SubstitutePlayerName(const std::string& line, const std::string& playerName);

    /// The box template, one bubble per expression id (the first for any other).
    static engine::Template Template(const std::vector<std::string>& expressions);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DialogueChatBox>(*this);
    }

private:
    engine::Routine InitAnimation();
    void ShowSpeaker(const ChatDialogueDataSo& chat, engine::Color color);
    void FaceSide(const ChatDialogueDataSo& chat);
};

}  // namespace game
