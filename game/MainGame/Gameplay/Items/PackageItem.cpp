/*
 * Runs a package that hands out its stored items one per second tap and leaves the board when the
 * list is empty. Init fills the list from the definition, LoadItem restores it from a saved
 * record, and both then register the item. Each tap goes from the room check through SpawnItem to
 * SpawnItemAtNearestCell, which shortens the list and saves. The player data is the shared state:
 * its list decides both what comes out next and when the package goes.
 */
#include "game/MainGame/Gameplay/Items/PackageItem.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/world/BoxCollider2D.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/CoreItemMergingAnimation.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Gameplay/BoardBuilder.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Items/ItemBody.h"
#include "game/MainGame/Gameplay/Items/ItemTemplateArt.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"

namespace game {

ItemTemplate PackageItem::MakeTemplate() {
    engine::Template prefab{"PackageItem",
                            [](engine::GameObject& root) { ItemBody::Add<PackageItem>(root); }};
    return ItemTemplate{game::ItemType::Package, std::move(prefab)};
}

void PackageItem::BindDefinition(std::shared_ptr<const game::BaseItemDataSO> definition) {
    // The cast gives null for a missing definition as well as for one of another kind, so both
    // throw.
    _packageItemDataSO = std::dynamic_pointer_cast<const PackageItemDataSO>(definition);
    if (_packageItemDataSO == nullptr)
        throw std::logic_error("package: " + (definition ? definition->ItemId() : std::string("?")) +
                               " has no package definition");
}

void PackageItem::Init(std::shared_ptr<const game::BaseItemDataSO> definition) {
    // Binding comes first because the item list below is read from the bound definition.
    BindDefinition(std::move(definition));
    _packageItemPlayerData = PackageItemPlayerData{};
    _packageItemPlayerData.itemId = ItemId();
    _packageItemPlayerData.itemList = _packageItemDataSO->GetItemIdList();
    BaseItem::SetSprite();
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
}

void PackageItem::LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) {
    BindDefinition(std::move(definition));
    _packageItemPlayerData = engine::json::ReadOr<PackageItemPlayerData>(data);
    // The id in the saved record is overwritten with the item's own.
    _packageItemPlayerData.itemId = ItemId();
    // A package written into a board layout carries only its id and kind; a
    // package that was in play leaves the board with its last item, so an
    // empty list here means it was never filled.
    if (_packageItemPlayerData.itemList.empty())
        _packageItemPlayerData.itemList = _packageItemDataSO->GetItemIdList();
    BaseItem::SetSprite();
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
}

std::string PackageItem::GetData() {
    // The kind is stamped on at writing time, so the record carries it whatever was loaded.
    _packageItemPlayerData.itemType = game::ItemType::Package;
    return engine::json::Write(_packageItemPlayerData);
}

void PackageItem::OnPointerSecondClick() {
    BoardManager* board = BoardManager::Instance();
    // A free cell is needed even for the last item, because the package gives up its own cell only
    // after that item is placed.
    if (board != nullptr && board->IsEmptyCellAvailable()) {
        SpawnItem();
        return;
    }
    Toast(MessageType::GridFull);  // shakes the board too
}

void PackageItem::SpawnItem() {
    SpawnItemAtNearestCell();
    // With two items, the first tap leaves one and returns here; the second empties the list and
    // goes on to remove the package. A failed placement keeps its id, so the package stays too.
    if (!_packageItemPlayerData.itemList.empty()) return;
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->TryResetFrame(this);
    if (CoreItemMergingAnimation* effects = CoreAnimationManager::Particles())
        effects->PlayBreakableItemDestroyEffect(transform());
    // The cell is cleared before the save so the stored board has no package, and the object is
    // destroyed last.
    ResetCell();
    SaveBoardData();
    DestroyItem();
}

void PackageItem::SpawnItemAtNearestCell() {
    Cell* cell = MyCell();
    std::vector<std::string>& list = _packageItemPlayerData.itemList;
    if (!list.empty() && cell != nullptr) {
        if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ItemDrop);
        BoardManager* board = BoardManager::Instance();
        // The id leaves the list only once its item stands on the board.
        if (board != nullptr &&
            board->GenerateItemAtNearestCell(list.front(), game::ItemType::Wrapped, *cell))
            list.erase(list.begin());
    }
    SaveData();
    SaveBoardData();
}

}  // namespace game
