#include "game/MainGame/EventsPassive/DogRescue/DogRescueItem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/world/BoxCollider2D.h"
#include "game/MainGame/Analytics/ItemAnalytics.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueAnimationHandler.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventHandler.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Gameplay/Items/ItemBody.h"
#include "game/MainGame/Gameplay/Items/ItemTemplateArt.h"
#include "game/MainGame/Gameplay/Items/Sources/OrderLevel.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

ItemTemplate DogRescueItem::MakeTemplate() {
    engine::Template prefab{"DogRescueItem", [](engine::GameObject& root) {
                                DogRescueItem& item = ItemBody::Add<DogRescueItem>(root);
                                item._maxTick =
                                    &ItemTemplateArt::AddMaxTick(root, ItemTemplateArt::kOverlayOrder);
                            }};
    return ItemTemplate{game::ItemType::DogRescueCollectable, std::move(prefab)};
}

std::string DogRescueItem::Description() const {
    if (_collectableItemDataSO == nullptr) return {};
    // Two blanks before "collect", as the bar has always shown it.
    return "Token level " + std::to_string(_collectableItemDataSO->level) + ". Tap to  collect " +
           std::to_string(_collectableItemDataSO->quantity) + " Tokens";
}

void DogRescueItem::Init(std::shared_ptr<const game::BaseItemDataSO> definition) {
    _collectableItemDataSO = std::dynamic_pointer_cast<const CollectableItemDataSO>(definition);
    if (_collectableItemDataSO == nullptr)
        throw std::logic_error("dog rescue token: " + (definition ? definition->ItemId() : std::string("?")) +
                               " has no collectable definition");
    SetSprite();
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
    if (DiscoveryHandler* book = DiscoveryHandler::Instance()) book->OnItemInstantiate(*this);
}

void DogRescueItem::LoadItem(const std::string& data,
                             std::shared_ptr<const game::BaseItemDataSO> definition) {
    _baseItemPlayerData = engine::json::ReadOr<BaseItemPlayerData>(data);
    Init(std::move(definition));
}

std::string DogRescueItem::GetData() {
    if (_baseItemPlayerData) return engine::json::Write(*_baseItemPlayerData);
    return engine::json::Write(BaseItemPlayerData{ItemId(), game::ItemType::DogRescueCollectable});
}

void DogRescueItem::SetInteraction(bool value) {
    if (engine::Collider2D* collider = Collider()) collider->SetEnabled(value);
}

void DogRescueItem::SetSprite() {
    BaseItem::SetSprite();
    if (engine::GameObject* marker = _maxTick.Get())
        marker->SetActive(_collectableItemDataSO != nullptr && _collectableItemDataSO->IsMaxLevel());
}

void DogRescueItem::SetInfoView() {
    BaseItem::SetInfoView();
    MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>();
    if (bar == nullptr) return;
    engine::Weak<DogRescueItem> weak(this);
    bar->SetCollectButton(CategoryId(), [weak] {
        if (DogRescueItem* item = weak.Get()) item->OnPointerSecondClick();
    });
}

void DogRescueItem::CollectItem() {
    if (_collectableItemDataSO == nullptr) return;
    if (DogRescueEventHandler* event = DogRescueEventHandler::Instance())
        event->IncreaseRemainingProgress(_collectableItemDataSO->quantity);
    ItemAnalytics::CollectableItemClaimed(CategoryId(), ItemId(), CurrentOrderLevel());
}

void DogRescueItem::OnPointerSecondClick() {
    if (_collectableItemDataSO == nullptr || !gameObject().activeSelf()) return;
    gameObject().SetActive(false);
    const engine::Vector3 from = FxItemFactory::FromBoard(transform().position());
    const int tokens = std::min(_collectableItemDataSO->quantity, kMaxTokens);
    const ComponentId category(CategoryId());
    // The count, the freed cell and the board are saved in this tap: a flight cut short,
    // a kill or leaving the board can neither lose the tokens nor count them twice.
    CollectItem();
    ResetCell();
    SaveBoardData();
    if (DogRescueEventHandler* event = DogRescueEventHandler::Instance()) event->AddProgressToEventIfNeeded();
    if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->ResetSelectedFrame();
    if (DogRescueAnimationHandler* flights = DogRescueAnimationHandler::Instance())
        flights->PlayDogResceEventTokenCollectionAnimation(category, from, tokens, kTokenSpread, {});
    DestroyItem();
}

}  // namespace game
