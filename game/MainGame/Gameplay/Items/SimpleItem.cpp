/*
 * Ties a plain item to the board, the orders, the wallet and the storage through its whole life.
 * Init registers it with the item registry, the orders and the discovery book, and each way out
 * undoes the first two before the object goes. Serving, selling and deleting share one order: work
 * that needs the cell comes first, then ResetCell, then the board save, then removal from the
 * lists. A sale or deletion destroys the object at once through Leave, while a served item lives
 * on until its flight lands.
 */
#include "game/MainGame/Gameplay/Items/SimpleItem.h"

#include "engine/core/Log.h"
#include "engine/world/BoxCollider2D.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/CoreItemMergingAnimation.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/FX/ItemInAnimation.h"
#include "game/MainGame/FX/ItemSpawnAnimation.h"
#include "game/MainGame/FX/OrderItemServeAnimation.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Handler/BoardItemDataHandler.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/ItemMergeIndicator/ItemMergeHintManager.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "game/MainGame/Systems/Orders/GameOrdersView.h"
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {
namespace {

void StopHintAndSpawns() {
    if (ItemMergeHintManager* hint = ItemMergeHintManager::Instance()) hint->StopBlinkItems();
    if (ItemSpawnAnimation* spawn = CoreAnimationManager::Spawn()) spawn->StopAllAnimation();
}

void SetServeButtons(bool value) {
    if (GameOrdersView* orders = CoreUIManager::GetView<GameOrdersView>()) orders->SetGOButtonState(value);
}

}  // namespace

void SimpleItem::Init(std::shared_ptr<const game::BaseItemDataSO> definition) {
    definition_ = std::move(definition);
    // A raw pointer into the object definition_ keeps alive, so the two must change together. It
    // is null for a definition of another kind, and the item then sells for 0.
    _simpleItemDataSO = dynamic_cast<const SimpleItemDataSO*>(definition_.get());
    SetSprite();
    sellRewardData = RewardData(std::string(CurrencyConstants::COIN),
                                _simpleItemDataSO == nullptr ? 0 : _simpleItemDataSO->sellAmount);
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
    if (GameOrderHandler* orders = GameOrderHandler::Instance()) orders->AddServableItem(this);
    if (DiscoveryHandler* book = DiscoveryHandler::Instance()) book->OnItemInstantiate(*this);
    if (GameOrderHandler* orders = GameOrderHandler::Instance()) orders->AddToAutoGenerativeList(ItemId());
}

void SimpleItem::LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) {
    try {
        baseItemPlayerData = engine::json::Read<BaseItemPlayerData>(data);
        // Stored only after the parse succeeded, so GetData returns this text exactly when a
        // readable record was loaded.
        loadedText_ = data;
    } catch (const std::exception& error) {
        // The factory read it already; a record that still fails starts the item afresh.
        engine::Log::Warning(std::string("items: simple item record not read (") + error.what() + ")");
        baseItemPlayerData.reset();
    }
    Init(std::move(definition));
}

std::string SimpleItem::GetData() {
    if (baseItemPlayerData) return loadedText_;
    return engine::json::Write(BaseItemPlayerData{ItemId(), game::ItemType::Simple});
}

void SimpleItem::SetInteraction(bool value) {
    if (engine::Collider2D* collider = Collider()) collider->SetEnabled(value);
}

void SimpleItem::SetSprite() {
    BaseItem::SetSprite();
    if (engine::GameObject* marker = _maxTick.Get())
        marker->SetActive(definition_ != nullptr && definition_->IsMaxLevel());
}

void SimpleItem::SetInfoView() {
    BaseItem::SetInfoView();
    MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>();
    if (bar == nullptr || definition_ == nullptr) return;
    BoardItemDataHandler* data = BoardItemDataHandler::Instance();
    ItemHandler* items = ItemHandler::Instance();
    // An item in a source's category gets neither button unless CheckIsItemMaxLevelOnGrid accepts
    // it; with no ItemHandler to ask, it gets none. Without a BoardItemDataHandler the category
    // test is skipped and a button is offered.
    if (data != nullptr && data->IsSourceCategory(CategoryId()) &&
        (items == nullptr || !items->CheckIsItemMaxLevelOnGrid(*this)))
        return;
    // The bar can hold its button action longer than the item lives, so a press on a stale button
    // finds nothing and does nothing.
    engine::Weak<SimpleItem> weak(this);
    // Deletion takes precedence: a deletable item gets no sell button, even when its definition
    // has a sell amount.
    if (definition_->isDeletable) {
        bar->SetDeleteButton([weak] {
            if (SimpleItem* item = weak.Get()) item->OnDeleteItem();
        });
        return;
    }
    bar->SetSellButton(sellRewardData, [weak] {
        if (SimpleItem* item = weak.Get()) item->OnSellItem();
    });
}

void SimpleItem::DestroyItem() {
    GameOrderHandler* orders = GameOrderHandler::Instance();
    // The orders hold a plain pointer to this item, so it has to be taken out before the base
    // class destroys it.
    if (orders != nullptr) orders->RemoveServableItem(this);
    BaseItem::DestroyItem();
}

void SimpleItem::ItemMoveAnimationEnd() {
    Cell* cell = MyCell();
    if (cell == nullptr) return;
    // OnStartDrag cleared the old cell's green, so the cell the item lands on is tinted here from
    // the remembered _isReady.
    cell->SetGreenBG(_isReady);
    SetPosition();
}

void SimpleItem::OnItemReadyToServe(bool isReady) {
    // Kept even when the item is on no cell, so that a later landing can tint its cell without
    // asking the orders again.
    _isReady = isReady;
    if (engine::GameObject* tick = tickGO.Get()) tick->SetActive(isReady);
    if (Cell* cell = MyCell()) cell->SetGreenBG(isReady);
}

void SimpleItem::OnItemServed() {
    // A served item may come from the storage as well as from the board, so both places are
    // cleared and the cell steps accept a missing cell.
    if (GameStorageHandler* storage = GameStorageHandler::Instance()) {
        storage->RemoveItem(this);
        storage->RefreshStorage();
    }
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->TryResetFrame(this);
    if (ItemMergeHintManager* hint = ItemMergeHintManager::Instance()) hint->StopBlinkItems();
    // Done while MyCell still answers; after ResetCell the item could no longer reach the cell to
    // clear it.
    if (Cell* cell = MyCell()) cell->SetGreenBG(false);
    ResetCell();
    // Saved after the item left its cell and before the flight, so a game closed during the
    // animation does not bring the served item back.
    SaveBoardData();
    // The item leaves the orders and the registry now, so nothing counts,
    // finds or drags it while it flies; it is destroyed when it lands.
    if (GameOrderHandler* orders = GameOrderHandler::Instance()) orders->RemoveServableItem(this);
    if (ItemHandler* items = ItemHandler::Instance()) items->RemoveItem(this);
    if (engine::BoxCollider2D* collider = GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
    if (engine::GameObject* tick = tickGO.Get()) tick->SetActive(false);
    engine::Weak<SimpleItem> weak(this);
    // Runs when the flight lands, or at once when there is no serve animation. DestroyItem asks
    // the orders to remove the item again, although that was done above.
    auto land = [weak] {
        if (SimpleItem* item = weak.Get()) item->DestroyItem();
    };
    if (OrderItemServeAnimation* flights = CoreAnimationManager::Serve()) {
        flights->PlayAnimation(ItemId(), &gameObject(), land);
    } else {
        land();
    }
    // The orders recount last, when the served item is no longer among the servable ones.
    if (GameOrderHandler* orders = GameOrderHandler::Instance()) orders->OnServableItemUpdate();
}

void SimpleItem::OnEnterStorage() {
    LeaveBoardForStorage();
}

void SimpleItem::OnExitStorage() {
    ReturnFromStorage();
}

void SimpleItem::OnWrongDrop() {
    ReturnAfterWrongDrop();
}

void SimpleItem::OnStartDrag() {
    if (Cell* cell = MyCell()) cell->SetGreenBG(false);
}

// Has to be the caller's last step: DestroyImmediate takes this component with its object, so no
// member may be used afterwards. The orders recount after the removal, so they no longer count the
// item.
void SimpleItem::Leave() {
    if (ItemHandler* items = ItemHandler::Instance()) items->RemoveItem(this);
    GameOrderHandler* orders = GameOrderHandler::Instance();
    if (orders != nullptr) {
        orders->RemoveServableItem(this);
        orders->OnServableItemUpdate();
    }
    engine::DestroyImmediate(gameObject());
}

void SimpleItem::OnSellItem() {
    Cell* cell = MyCell();
    if (cell == nullptr) return;  // only an item on the board is offered for sale
    StopHintAndSpawns();
    // The cell is handed over while the item still stands on it; ResetCell comes later.
    if (BoardManager* board = BoardManager::Instance()) board->SetRemoveItemCellData(*cell);
    // The wallet first: the landing coins show its amount.
    if (DataManager* wallet = DataManager::Instance())
        wallet->AddRewardValue(CurrencyConstants::COIN, sellRewardData.quantity, true);
    // The coins fly without blocking taps: the player picks the next item while they land.
    if (FxItemFactory* fx = FxItemFactory::Instance())
        fx->PlayRewardCollectionEffect(sellRewardData, FxItemFactory::FromBoard(cell->transform().position()),
                                       {}, false);
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->HideFrame();
    cell->SetGreenBG(false);
    ResetCell();
    SaveBoardData();
    Leave();
}

// Leave destroyed the instance that was sold, so this runs on another one, placed on the board
// beforehand. Its Init set sellRewardData from the definition, so a sale that added 5 coins is
// answered by a request for the same 5.
void SimpleItem::OnUndoSellItem() {
    // A new instance starts with _isReady false, so the cell turns green only if the orders have
    // already marked it ready.
    if (Cell* cell = MyCell()) cell->SetGreenBG(_isReady);
    if (ItemSpawnAnimation* spawn = CoreAnimationManager::Spawn())
        spawn->PlayItemSpawnAnimation(*this, {}, false);
    SaveBoardData();
    if (DataManager* wallet = DataManager::Instance())
        wallet->SubtractRewardValue(CurrencyConstants::COIN, sellRewardData.quantity, true);
}

void SimpleItem::OnDeleteItem() {
    Cell* cell = MyCell();
    // Leaves before the serve buttons are switched off, so an item on no cell cannot leave them
    // disabled.
    if (cell == nullptr) return;
    SetServeButtons(false);
    StopHintAndSpawns();
    // Played on the cell's transform, because the item's own object is gone by the end of this
    // method.
    if (CoreItemMergingAnimation* effects = CoreAnimationManager::Particles())
        effects->PlayBreakableItemDestroyEffect(cell->transform());
    if (BoardManager* board = BoardManager::Instance()) board->SetRemoveItemCellData(*cell);
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->HideFrame();
    cell->SetGreenBG(false);
    ResetCell();
    SaveBoardData();
    // Back on before Leave, whose recount of the orders then runs with the buttons enabled.
    SetServeButtons(true);
    Leave();
}

// Like the undo of a sale, but with no wallet step, since a deletion pays nothing.
void SimpleItem::OnUndoDeleteItem() {
    if (Cell* cell = MyCell()) cell->SetGreenBG(_isReady);
    if (ItemSpawnAnimation* spawn = CoreAnimationManager::Spawn())
        spawn->PlayItemSpawnAnimation(*this, {}, false);
    SaveBoardData();
}

}  // namespace game
