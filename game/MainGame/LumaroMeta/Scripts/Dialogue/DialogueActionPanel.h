#pragma once
#include <memory>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueActionBind.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/IDialoguePanel.h"

namespace game {

/// The dialogue view's game actions: an action entry runs every action bound
/// to its id, and ends when the action calls back. Shows nothing itself and
/// is never switched on. Lives inside the view.
class DialogueActionPanel final : public engine::Behaviour, public IDialoguePanel {
public:
    static constexpr const char* kContentFile = "DialogueSystem/DialogueActionBinds";

    std::vector<DialogueActionBind> DialogueActions;  // set by the template from the content

    bool IsValidData(DialogueKind kind) const override { return kind == DialogueKind::Action; }
    void Init(Completion onComplete) override { onDialogueComplete = std::move(onComplete); }
    void SetPanel(const Entry& entry) override;
    void SetActive(bool active) override;
    void OnDialogueSkip() override {}
    Entry DialogueData() const override { return dialogueData; }

    /// Builds the panel, inactive, under the parent, with the binds of the
    /// content file ([{"id": 1, "action": "PlayerNameInput"}]); throws
    /// engine::ContentError for an action no code has.
    static DialogueActionPanel& Template(engine::GameObject& parent, const engine::ContentFile& binds);

private:
    Entry dialogueData;
    Completion onDialogueComplete;
};

}  // namespace game
