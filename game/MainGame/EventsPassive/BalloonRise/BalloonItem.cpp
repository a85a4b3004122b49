/*
 * Turns a tap on a balloon into event points. The points are banked, the cell freed and the board
 * saved before the token flight starts, so the result does not depend on the animation. The hidden
 * balloon object is destroyed when the flight reports back, or at once when there is no flight
 * handler.
 */
#include "game/MainGame/EventsPassive/BalloonRise/BalloonItem.h"

#include <algorithm>

#include "game/MainGame/Analytics/BalloonRiseAnalytics.h"
#include "game/MainGame/Analytics/ItemAnalytics.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseHandler.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueAnimationHandler.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Gameplay/Items/Sources/OrderLevel.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"

namespace game {

ItemTemplate BalloonItem::MakeTemplate() {
    return MakeKindTemplate<BalloonItem>("BalloonItem", game::ItemType::Balloon);
}

void BalloonItem::CollectItem() {
    if (_collectableItemDataSO == nullptr) return;
    if (BalloonRiseHandler* event = BalloonRiseHandler::Instance())
        event->OnCollectItem(_collectableItemDataSO->quantity);
    ItemAnalytics::CollectableItemClaimed(CategoryId(), ItemId(), CurrentOrderLevel());
    BalloonRiseAnalytics::BalloonFlight_Balloon_Collected(ItemId());
}

void BalloonItem::OnPointerSecondClick() {
    // The balloon is deactivated on the next line, so a further tap while its tokens are flying
    // stops here and the points are not banked twice.
    if (_collectableItemDataSO == nullptr || !gameObject().activeSelf()) return;
    gameObject().SetActive(false);
    CollectItem();
    const engine::Vector3 from = FxItemFactory::FromBoard(transform().position());
    ResetCell();
    SaveBoardData();
    // Caps the icons, not the points: a quantity of 3 flies 3 tokens and a quantity of 20 flies 5,
    // with all 20 already banked.
    const int tokens = std::min(_collectableItemDataSO->quantity, kMaxTokens);
    DogRescueAnimationHandler* flights = DogRescueAnimationHandler::Instance();
    if (flights == nullptr) {
        if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->ResetSelectedFrame();
        DestroyItem();
        return;
    }
    // The balloon may be gone (the board left) by the time the first token lands.
    engine::Weak<BalloonItem> weak(this);
    flights->PlayBalloonRiseEventTokenCollectionAnimation(CategoryId(), from, tokens, kTokenSpread, [weak] {
        // The frame is cleared whether or not the balloon still exists.
        if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->ResetSelectedFrame();
        if (BalloonItem* item = weak.Get()) item->DestroyItem();
    });
}

}  // namespace game
