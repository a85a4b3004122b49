#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/BaseDialogueDataSo.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// One portrait of the narrative panel. The speaker of a line stands at
/// full size, the listener a little smaller. On the portrait's object.
class DialogueNarrativeCharacter final : public engine::Behaviour {
public:
    static constexpr float listenerScale = 0.9f;

    engine::Weak<engine::Image> characterImage;  // set by the template
    ComponentId characterId;                     // who this portrait shows

    void InitializeCharacter(const NarrativeDialogueData::NarrativeCharacter& character);
    /// Hidden unless shown; shown, full size when it speaks the line.
    void SetCharacter(bool shown, const NarrativeDialogueData::NarrativeData& line);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DialogueNarrativeCharacter>(*this);
    }
};

}  // namespace game
