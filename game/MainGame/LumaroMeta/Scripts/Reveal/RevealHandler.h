#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntitySO.h"

namespace game {

/// Shows a finished scenario's restyling at its end: a fresh character
/// stage, then a fresh room stage, each made from its template and gone once
/// done. Hides the top bar while it runs, when it was shown, and the home's
/// buttons while the character is on her stage. Held by the story manager's
/// object; without templates of its own it uses the game's.
class RevealHandler final : public engine::Behaviour {
public:
    std::shared_ptr<const engine::Template> roomRevealSetupPrefab;
    std::shared_ptr<const engine::Template> characterRevealSetupPrefab;
    std::shared_ptr<const ScenarioEntitySO> room;  // the room of the running reveal
    bool isTopBarActiveInitially = false;

    /// Calls onComplete once the whole reveal has ended.
    void BeginRevealSequence(std::shared_ptr<const ScenarioEntitySO> character,
                             std::shared_ptr<const ScenarioEntitySO> roomData,
                             std::function<void()> onComplete);
    /// The room's stage; shows the top bar again when it was shown at the start.
    void DoRoomReveal(std::shared_ptr<const ScenarioEntitySO> roomData, std::function<void()> onComplete);
    void BeginRoomReveal(std::function<void()> onComplete) { DoRoomReveal(room, std::move(onComplete)); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<RevealHandler>(*this);
    }

protected:
    void Awake() override;

private:
    // The home's buttons stand over the story world: faded out for the character's stage, so
    // nothing but the stage shows while she lights up, and back for the room's.
    void FadeHome(bool out);

    float homeAlphaBefore_ = 1.0f;  // the home's opacity when its buttons were faded out
    bool homeFaded_ = false;
};

}  // namespace game
