/*
 * Chains the two reveal stages and keeps the surrounding UI in step with them. BeginRevealSequence
 * hides the top bar, stores the room and starts the character stage, which later calls back into
 * DoRoomReveal with that stored room. DoRoomReveal brings the home back and starts the room stage.
 * The caller's callback travels with the character stage, which runs it last.
 */
#include "game/MainGame/LumaroMeta/Scripts/Reveal/RevealHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/MainGame/LumaroMeta/Scripts/Reveal/CharacterRevealSetup.h"
#include "game/MainGame/LumaroMeta/Scripts/Reveal/RevealStageTemplates.h"
#include "game/MainGame/LumaroMeta/Scripts/Reveal/RoomRevealSetup.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void RevealHandler::Awake() {
    if (characterRevealSetupPrefab == nullptr)
        characterRevealSetupPrefab = RevealStageTemplates::CharacterStage();
    if (roomRevealSetupPrefab == nullptr) roomRevealSetupPrefab = RevealStageTemplates::RoomStage();
}

void RevealHandler::BeginRevealSequence(std::shared_ptr<const ScenarioEntitySO> character,
                                        std::shared_ptr<const ScenarioEntitySO> roomData,
                                        std::function<void()> onComplete) {
    TopBar* bar = GameplayUIManager::GetView<TopBar>();
    // Sampled before hiding, because the end of the room's stage reads it to decide whether the
    // bar returns.
    isTopBarActiveInitially = bar != nullptr && bar->IsActive();
    if (isTopBarActiveInitially) bar->HideView();
    room = std::move(roomData);
    if (characterRevealSetupPrefab == nullptr)
        characterRevealSetupPrefab = RevealStageTemplates::CharacterStage();
    CharacterRevealSetup* stage =
        engine::Instantiate(*characterRevealSetupPrefab).GetComponent<CharacterRevealSetup>();
    if (stage == nullptr) {
        engine::Log::Error("RevealHandler: the character stage has no CharacterRevealSetup");
        if (onComplete) onComplete();
        return;
    }
    // Has to be set before Reveal: the character stage finds the room's stage through this pointer
    // and skips the room without it.
    stage->revealHandler_ = this;
    FadeHome(true);
    stage->Reveal(std::move(character), std::move(onComplete));
}

void RevealHandler::FadeHome(bool out) {
    HomePanel* home = GameplayUIManager::TryGetView<HomePanel>();
    engine::CanvasGroup* group = home == nullptr ? nullptr : home->raycaster.Get();
    // Repeated calls change nothing. With alpha 0.8, fading out stores 0.8 and sets 0; a second
    // fade-out would otherwise store 0 and lose the real value.
    if (group == nullptr || out == homeFaded_) return;
    homeFaded_ = out;
    if (out) {
        homeAlphaBefore_ = group->alpha;
        group->alpha = 0.0f;
    } else {
        group->alpha = homeAlphaBefore_;
    }
}

void RevealHandler::DoRoomReveal(std::shared_ptr<const ScenarioEntitySO> roomData,
                                 std::function<void()> onComplete) {
    FadeHome(false);
    if (roomRevealSetupPrefab == nullptr) roomRevealSetupPrefab = RevealStageTemplates::RoomStage();
    RoomRevealSetup* stage = engine::Instantiate(*roomRevealSetupPrefab).GetComponent<RoomRevealSetup>();
    engine::Weak<RevealHandler> self(this);
    // Shared by the normal end and the missing-component path. If the handler is gone, the bar is
    // left alone but the callback still runs.
    auto ended = [self, onComplete] {
        RevealHandler* handler = self.Get();
        if (handler != nullptr && handler->isTopBarActiveInitially)
            if (TopBar* bar = GameplayUIManager::GetView<TopBar>()) bar->ShowView();
        if (onComplete) onComplete();
    };
    if (stage == nullptr) {
        engine::Log::Error("RevealHandler: the room stage has no RoomRevealSetup");
        ended();
        return;
    }
    stage->Reveal(std::move(roomData), ended);
}

}  // namespace game
