/*
 * The shared behaviour of board items: ids and texts come from the definition a subclass supplies,
 * and position and saved record go through the cell the item is linked to. Without a cell the
 * placing and saving methods do nothing. SaveData and ResetCell change only the cell's record;
 * SaveBoardData is a separate step that callers add when the change must be stored.
 */
#include "game/MainGame/Gameplay/Items/BaseItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/world/BoxCollider2D.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/ItemInAnimation.h"
#include "game/MainGame/FX/ScreenPoint.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/FX/WobbleAnimation.h"
#include "game/MainGame/Gameplay/BoardDataHandler.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Handler/SpriteHandler.h"
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"
#include "game/MainGame/Systems/Storage/StorageInteractionBehaviour.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

std::string BaseItem::CategoryId() const {
    const game::BaseItemDataSO* definition = GetBaseItemDataSO();
    return definition == nullptr ? std::string() : definition->CategoryId();
}

std::string BaseItem::ItemId() const {
    const game::BaseItemDataSO* definition = GetBaseItemDataSO();
    return definition == nullptr ? std::string() : definition->ItemId();
}

std::string BaseItem::Description() const {
    const game::BaseItemDataSO* definition = GetBaseItemDataSO();
    return definition == nullptr ? std::string() : definition->Description();
}

// Does nothing by default.
void BaseItem::SetInteraction(bool) {}

void BaseItem::AssignCell(Cell* cell) {
    _cell = cell;
}

// Needs the definition to be set, since the sprite is chosen by ItemId. Without a SpriteHandler
// the name is built from the id.
void BaseItem::SetSprite() {
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    SpriteHandler* sprites = SpriteHandler::Instance();
    if (renderer == nullptr) return;
    renderer->SetSprite(sprites != nullptr ? sprites->GetItemSprite(ItemId()) : "Items/" + ItemId());
    // Any artwork size fits its cell: the item object is scaled, the collider follows the sprite.
    engine::Vector2 size = renderer->LocalSize();
    // The longer side decides, so proportions are kept: a 200 by 100 sprite is scaled by
    // kWorldSize / 200, which makes it kWorldSize wide and half as high.
    float longest = std::max(size.x, size.y);
    if (longest <= 0.0f) return;
    float scale = kWorldSize / longest;
    transform().SetLocalScale({scale, scale, 1.0f});
    // The box takes the unscaled size because the object's scale applies to the collider too.
    if (auto* box = dynamic_cast<engine::BoxCollider2D*>(col.Get())) box->size = size;
}

// Works out the scale SetSprite gives, without reading the current one, which an animation may
// have changed. Only a sprite without size falls back to the current scale.
engine::Vector3 BaseItem::RestScale() const {
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    engine::Vector2 size = renderer != nullptr ? renderer->LocalSize() : engine::Vector2{};
    float longest = std::max(size.x, size.y);
    if (longest <= 0.0f) return transform().localScale();
    float scale = kWorldSize / longest;
    return {scale, scale, 1.0f};
}

void BaseItem::OnPointerDown() {
    if (WobbleAnimation* wobble = CoreAnimationManager::Wobble())
        wobble->PlayWobbleAnimation(transform(), {});
}

void BaseItem::SetInfoView() {
    if (MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>()) bar->SetInfoView(this);
}

// The background is switched off while the cell still holds the item, because an empty cell
// ignores the call. The saved record is not touched, so an item that must not come back at the
// next load needs ResetCell or DeleteData first.
void BaseItem::DestroyItem() {
    if (Cell* cell = MyCell()) cell->SetGreenBG(false);
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->TryResetFrame(this);
    if (ItemHandler* items = ItemHandler::Instance()) items->RemoveItem(this);
    engine::DestroyImmediate(gameObject());
}

// Callers reach this when a flight ends or is skipped; snapping to the cell removes any offset
// left over.
void BaseItem::ItemMoveAnimationEnd() {
    if (Cell* cell = MyCell()) {
        cell->SetGreenBG(false);
        SetPosition();
    }
}

void BaseItem::SetPosition() {
    if (Cell* cell = MyCell()) transform().SetPosition(cell->transform().position());
}

void BaseItem::SaveData() {
    if (Cell* cell = MyCell()) cell->SaveCellPlayerData(GetData());
}

// Clears the record, the cell's link and the item's link together. The item has no cell
// afterwards, so a later SaveData writes nothing.
void BaseItem::ResetCell() {
    Cell* cell = MyCell();
    if (cell == nullptr) return;
    cell->DeleteCellPlayerData();
    cell->ResetCellData();
    _cell.Reset();
}

void BaseItem::DeleteData() {
    if (Cell* cell = MyCell()) cell->DeleteCellPlayerData();
}

void BaseItem::SaveBoardData() {
    if (BoardDataHandler* board = BoardDataHandler::Instance()) board->SaveBoardData();
}

// Covers objects destroyed without DestroyItem, such as with their parent. After DestroyItem it
// asks for the removal a second time, so RemoveItem must accept an item already removed.
void BaseItem::OnDestroy() {
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->ForgetItem(this);
    if (ItemHandler* items = ItemHandler::Instance()) items->RemoveItem(this);
}

void BaseItem::LeaveBoardForStorage() {
    StorageInteractionBehaviour::OnEnterStorage(*this);
}

void BaseItem::ReturnFromStorage() {
    StorageInteractionBehaviour::OnExitStorage(*this);
}

// An item with a cell flies back to it; one without a cell is handed to the storage. The callback
// is weak because the item may be destroyed before it lands.
void BaseItem::ReturnAfterWrongDrop() {
    if (Cell* cell = MyCell()) {
        engine::Weak<BaseItem> weak(this);
        auto landed = [weak] {
            if (BaseItem* item = weak.Get()) item->ItemMoveAnimationEnd();
        };
        if (ItemInAnimation* flight = CoreAnimationManager::ItemIn()) {
            flight->PlayWrongDropAnimation(transform(), cell->transform().position(), landed);
        } else {
            landed();
        }
        return;
    }
    if (GameStorageHandler* storage = GameStorageHandler::Instance()) storage->ResetToStorage(this);
}

// The record is written first, so that the board save includes it.
void BaseItem::SaveItemAndBoard() {
    if (MyCell() == nullptr) return;
    SaveData();
    SaveBoardData();
}

bool BaseItem::IsSelected() const {
    ItemFrameHandler* frame = ItemFrameHandler::Instance();
    return frame != nullptr && frame->IsItemSelected(this);
}

// The toast is placed in screen coordinates, so the item's board position is converted first.
void BaseItem::Toast(const char* text) {
    if (ToastMessageHandler* toasts = ToastMessageHandler::Instance())
        toasts->PlayImageToastMessageAnimation(ScreenPointOfBoard(transform().position()), nullptr, text);
}

void BaseItem::Toast(MessageType type) {
    if (ToastMessageHandler* toasts = ToastMessageHandler::Instance())
        toasts->PlayImageToastMessageAnimation(type, ScreenPointOfBoard(transform().position()));
}

}  // namespace game
