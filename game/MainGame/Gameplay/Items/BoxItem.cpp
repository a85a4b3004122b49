/*
 * Runs a closed box that opens once and leaves a wrapped item in its cell. Init binds the
 * definition and resets the record, and OpenBox hides the box and starts GenerateNewItem, which
 * hands the cell over and later destroys the box. The box object outlives its picture, because the
 * routine and the burst still run on it.
 */
#include "game/MainGame/Gameplay/Items/BoxItem.h"

#include "engine/core/Log.h"
#include "engine/world/BoxCollider2D.h"
#include "game/MainGame/FX/CoreAnimationBuilder.h"
#include "game/MainGame/FX/EmptyBoxUnlockAnimation.h"
#include "game/MainGame/Gameplay/BoardBuilder.h"
#include "game/MainGame/Gameplay/BoardDataHandler.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/ItemTemplateArt.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

ItemTemplate BoxItem::MakeTemplate() {
    engine::Template prefab{
        "BoxItem", [](engine::GameObject& root) {
            root.layer = BoardLayers::Item;
            engine::SpriteRenderer& renderer = ItemTemplateArt::AddRenderer(
                root, ItemTemplateArt::Tile("Board/Box", engine::Color(0.62f, 0.42f, 0.25f, 1.0f)),
                ItemTemplateArt::kItemOrder);
            engine::BoxCollider2D& box = root.AddComponent<engine::BoxCollider2D>();
            BoxItem& item = root.AddComponent<BoxItem>();
            item.spriteRenderer = &renderer;
            item.col = &box;
            CoreAnimationBuilder::AddBoxBurst(root);
        }};
    return ItemTemplate{game::ItemType::Box, std::move(prefab)};
}

void BoxItem::Init(std::shared_ptr<const game::BaseItemDataSO> definition) {
    // Stored without a cast, as the box takes the hidden item's own definition of whatever kind.
    // It has to be set before SetInitialPlayerData, which asks for the item's id.
    _baseItemDataSO = std::move(definition);
    SetInitialPlayerData();
    // The box keeps its own drawn sprite: the inner item stays hidden.
    transform().SetLocalScale({kWorldSize, kWorldSize, 1.0f});
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
}

void BoxItem::LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) {
    // Read for its id only: every box leaves a wrapped item, whatever the record says.
    _boxItemPlayerData = engine::json::ReadOr<BoxItemPlayerData>(data);
    Init(std::move(definition));
}

std::string BoxItem::GetData() {
    _boxItemPlayerData.itemType = game::ItemType::Box;
    return engine::json::Write(_boxItemPlayerData);
}

void BoxItem::SetInitialPlayerData() {
    // Init calls this on both paths, so after a load it replaces the record just read and the kind
    // to spawn is Wrapped again.
    _boxItemPlayerData = BoxItemPlayerData{ItemId(), game::ItemType::Box, game::ItemType::Wrapped};
}

void BoxItem::SetInfoView() {
    MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>();
    if (bar == nullptr) return;
    // The default view goes first, so the description is written over it and not wiped by it.
    bar->SetDefaultView();
    bar->SetDescription(Description());
}

void BoxItem::OpenBox() {
    // The flag is never cleared, so two merges beside the box in quick succession still spawn one
    // item.
    if (opening_) return;
    opening_ = true;
    if (EmptyBoxUnlockAnimation* burst = GetComponent<EmptyBoxUnlockAnimation>())
        burst->PlayBlockCellRemoveAnimation();
    // Only the picture is switched off; destroying the object here would end the routine before
    // the item appears.
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->SetEnabled(false);
    StartCoroutine(GenerateNewItem());
}

engine::Routine BoxItem::GenerateNewItem() {
    co_await engine::WaitSeconds(kSpawnDelay);
    // Looked up after the wait, as the cell or the board may have gone meanwhile. Without either
    // nothing is spawned, but the box is still destroyed below.
    Cell* cell = MyCell();
    BoardManager* board = BoardManager::Instance();
    if (cell != nullptr && board != nullptr) {
        std::string itemId = ItemId();
        // The wrapped item takes the cell: the box lets go of it first.
        cell->ResetCellData();
        // The box's own link is cut too, so that the later DestroyItem runs on a box with no tie
        // to the cell the wrapped item now holds.
        _cell.Reset();
        board->GenerateItemAtCell(itemId, _boxItemPlayerData.spawnItemType, *cell);
        // One save covers both changes, the box out and the wrapped item in.
        if (BoardDataHandler* data = BoardDataHandler::Instance()) data->SaveBoardData();
    }
    co_await engine::WaitSeconds(kRemoveDelay);
    // Total time is 0.25 + 0.5 = 0.75 s. It stays last, since the object running this routine is
    // gone afterwards.
    DestroyItem();
}

}  // namespace game
