/*
 * Turns a tapped Dog Rescue token into event progress. The tap first does what must last, in
 * order: count the tokens, free the cell, save the board and let the event add its progress. Only
 * then does it start the flight and destroy the item. The event, frame and flight singletons are
 * optional, and a missing one skips just the steps that need it.
 */
#include "game/MainGame/EventsPassive/DogRescue/DogRescueItem.h"

#include <algorithm>

#include "game/MainGame/Analytics/ItemAnalytics.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueAnimationHandler.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventHandler.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Gameplay/Items/Sources/OrderLevel.h"

namespace game {

ItemTemplate DogRescueItem::MakeTemplate() {
    return MakeKindTemplate<DogRescueItem>("DogRescueItem", game::ItemType::DogRescueCollectable);
}

void DogRescueItem::CollectItem() {
    if (_collectableItemDataSO == nullptr) return;
    if (DogRescueEventHandler* event = DogRescueEventHandler::Instance())
        event->IncreaseRemainingProgress(_collectableItemDataSO->quantity);
    ItemAnalytics::CollectableItemClaimed(CategoryId(), ItemId(), CurrentOrderLevel());
}

void DogRescueItem::OnPointerSecondClick() {
    if (_collectableItemDataSO == nullptr || !gameObject().activeSelf()) return;
    // Switching the object off first makes the activeSelf check above turn away a repeated tap.
    gameObject().SetActive(false);
    const engine::Vector3 from = FxItemFactory::FromBoard(transform().position());
    // The cap limits only the icons: a token worth 12 flies 5 and still counts 12.
    const int tokens = std::min(_collectableItemDataSO->quantity, kMaxTokens);
    const ComponentId category(CategoryId());
    // The count, the freed cell and the board are saved in this tap: a flight cut short,
    // a kill or leaving the board can neither lose the tokens nor count them twice.
    CollectItem();
    // The cell is reset before the save so that the saved board no longer holds the token.
    ResetCell();
    SaveBoardData();
    if (DogRescueEventHandler* event = DogRescueEventHandler::Instance()) event->AddProgressToEventIfNeeded();
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->ResetSelectedFrame();
    if (DogRescueAnimationHandler* flights = DogRescueAnimationHandler::Instance())
        flights->PlayDogResceEventTokenCollectionAnimation(category, from, tokens, kTokenSpread, {});
    DestroyItem();
}

}  // namespace game
