#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/BaseDialogueDataSo.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueCharacter.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// One portrait of the narrative panel. The speaker of a line stands at
/// full size, the listener a little smaller. A speaker with a figure (the
/// story character, Nana...) is drawn from it, in the look she wears now, on
/// a round plate; one without keeps the content's picture. On the portrait's object.
class DialogueNarrativeCharacter final : public engine::Behaviour {
public:
    static constexpr float listenerScale = 0.9f;
    static constexpr float figureShare = 0.82f;  // of the plate's side: the round window the figure shows in

    engine::Weak<engine::Image> characterImage;  // set by the template
    engine::Weak<DialogueCharacter> figure;      // set by the template: the holder of the speaker's figure
    ComponentId characterId;                     // who this portrait shows

    /// Makes a portrait of the round picture on the object: this component and
    /// the holder of the figure, its first child (so what is laid over the picture stays above it).
    static DialogueNarrativeCharacter& AddTo(engine::GameObject& picture);

    void InitializeCharacter(const NarrativeDialogueData::NarrativeCharacter& character);
    /// The figure of characterId on the picture already shown, when it has one.
    void ShowFigure();
    void SetTalking(bool talking);  // the figure's mouth, when one is shown
    /// Hidden unless shown; shown, full size when it speaks the line.
    void SetCharacter(bool shown, const NarrativeDialogueData::NarrativeData& line);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DialogueNarrativeCharacter>(*this);
    }

private:
    void FitFigure();  // a square in the middle of the plate, as the picture's circle is
};

}  // namespace game
