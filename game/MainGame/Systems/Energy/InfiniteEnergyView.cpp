/*
 * Swaps the top bar between the normal energy object and this one by setting their active flags in
 * opposite directions, and writes the remaining seconds as formatted text; a missing target is
 * skipped.
 */
#include "game/MainGame/Systems/Energy/InfiniteEnergyView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/MainGame/TimerUtility/TimeHandler.h"

namespace game {

void InfiniteEnergyView::ShowElement() {
    if (engine::GameObject* normal = _normalEnergyView.Get()) normal->SetActive(false);
    gameObject().SetActive(true);
}

void InfiniteEnergyView::HideElement() {
    if (engine::GameObject* normal = _normalEnergyView.Get()) normal->SetActive(true);
    gameObject().SetActive(false);
}

void InfiniteEnergyView::SetInfiniteEnergyText(int seconds) {
    if (engine::Text* text = timerText.Get()) text->SetText(TimeHandler::FormatRemainingTimeString(seconds));
}

}  // namespace game
