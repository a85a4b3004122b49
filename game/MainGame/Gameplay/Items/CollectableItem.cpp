#include "game/MainGame/Gameplay/Items/CollectableItem.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/world/BoxCollider2D.h"
#include "game/MainGame/Analytics/ItemAnalytics.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Gameplay/BoardBuilder.h"
#include "game/MainGame/Gameplay/Items/ItemBody.h"
#include "game/MainGame/Gameplay/Items/ItemTemplateArt.h"
#include "game/MainGame/Gameplay/Items/Sources/OrderLevel.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

ItemTemplate CollectableItem::MakeTemplate() {
    engine::Template prefab{"CollectableItem", [](engine::GameObject& root) {
                                CollectableItem& item = ItemBody::Add<CollectableItem>(root);
                                engine::GameObject& max =
                                    ItemTemplateArt::AddMaxTick(root, ItemTemplateArt::kOverlayOrder);
                                item._maxTick = &max;
                            }};
    return ItemTemplate{game::ItemType::Collectable, std::move(prefab)};
}

void CollectableItem::Init(std::shared_ptr<const game::BaseItemDataSO> definition) {
    _itemDataSO = std::dynamic_pointer_cast<const CollectableItemDataSO>(definition);
    if (_itemDataSO == nullptr)
        throw std::logic_error("collectable: " + (definition ? definition->ItemId() : std::string("?")) +
                               " has no collectable definition");
    SetSprite();
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
    if (DiscoveryHandler* book = DiscoveryHandler::Instance()) book->OnItemInstantiate(*this);
}

void CollectableItem::LoadItem(const std::string& data,
                               std::shared_ptr<const game::BaseItemDataSO> definition) {
    _baseItemPlayerData = engine::json::ReadOr<BaseItemPlayerData>(data);
    Init(std::move(definition));
}

std::string CollectableItem::GetData() {
    if (_baseItemPlayerData) return engine::json::Write(*_baseItemPlayerData);
    return engine::json::Write(BaseItemPlayerData{ItemId(), game::ItemType::Collectable});
}

void CollectableItem::SetInteraction(bool value) {
    if (engine::Collider2D* collider = Collider()) collider->SetEnabled(value);
}

void CollectableItem::SetSprite() {
    BaseItem::SetSprite();
    if (engine::GameObject* marker = _maxTick.Get())
        marker->SetActive(_itemDataSO != nullptr && _itemDataSO->IsMaxLevel());
}

void CollectableItem::SetInfoView() {
    BaseItem::SetInfoView();
    MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>();
    if (bar == nullptr) return;
    engine::Weak<CollectableItem> weak(this);
    bar->SetCollectButton(CategoryId(), [weak] {
        if (CollectableItem* item = weak.Get()) item->OnPointerSecondClick();
    });
}

void CollectableItem::CollectItem() {
    if (_itemDataSO == nullptr) return;
    if (DataManager* wallet = DataManager::Instance())
        wallet->AddRewardValue(CategoryId(), _itemDataSO->quantity, false);
    ItemAnalytics::CollectableItemClaimed(CategoryId(), ItemId(), CurrentOrderLevel());
}

void CollectableItem::OnPointerSecondClick() {
    if (_itemDataSO == nullptr) return;
    const RewardData reward(CategoryId(), _itemDataSO->quantity);
    const engine::Vector3 from = FxItemFactory::FromBoard(transform().position());
    CollectItem();
    ResetCell();
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->ResetSelectedFrame();
    SaveBoardData();
    if (FxItemFactory* flights = FxItemFactory::Instance())
        flights->PlayRewardCollectionEffect(reward, from, {});
    DestroyItem();
}

}  // namespace game
