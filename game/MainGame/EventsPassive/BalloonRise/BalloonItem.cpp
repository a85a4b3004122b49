#include "game/MainGame/EventsPassive/BalloonRise/BalloonItem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/world/BoxCollider2D.h"
#include "game/MainGame/Analytics/BalloonRiseAnalytics.h"
#include "game/MainGame/Analytics/ItemAnalytics.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseHandler.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueAnimationHandler.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Gameplay/Items/ItemBody.h"
#include "game/MainGame/Gameplay/Items/ItemTemplateArt.h"
#include "game/MainGame/Gameplay/Items/Sources/OrderLevel.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

ItemTemplate BalloonItem::MakeTemplate() {
    engine::Template prefab{"BalloonItem", [](engine::GameObject& root) {
                                BalloonItem& item = ItemBody::Add<BalloonItem>(root);
                                item._maxTick =
                                    &ItemTemplateArt::AddMaxTick(root, ItemTemplateArt::kOverlayOrder);
                            }};
    return ItemTemplate{game::ItemType::Balloon, std::move(prefab)};
}

std::string BalloonItem::Description() const {
    if (_collectableItemDataSO == nullptr) return {};
    // Two blanks before "collect", as the bar has always shown it.
    return "Token level " + std::to_string(_collectableItemDataSO->level) + ". Tap to  collect " +
           std::to_string(_collectableItemDataSO->quantity) + " Tokens";
}

void BalloonItem::Init(std::shared_ptr<const game::BaseItemDataSO> definition) {
    _collectableItemDataSO = std::dynamic_pointer_cast<const CollectableItemDataSO>(definition);
    if (_collectableItemDataSO == nullptr)
        throw std::logic_error("balloon: " + (definition ? definition->ItemId() : std::string("?")) +
                               " has no collectable definition");
    SetSprite();
    if (ItemHandler* items = ItemHandler::Instance()) items->AddItem(this);
    if (DiscoveryHandler* book = DiscoveryHandler::Instance()) book->OnItemInstantiate(*this);
}

void BalloonItem::LoadItem(const std::string& data, std::shared_ptr<const game::BaseItemDataSO> definition) {
    _baseItemPlayerData = engine::json::ReadOr<BaseItemPlayerData>(data);
    Init(std::move(definition));
}

std::string BalloonItem::GetData() {
    if (_baseItemPlayerData) return engine::json::Write(*_baseItemPlayerData);
    return engine::json::Write(BaseItemPlayerData{ItemId(), game::ItemType::Balloon});
}

void BalloonItem::SetInteraction(bool value) {
    if (engine::Collider2D* collider = Collider()) collider->SetEnabled(value);
}

void BalloonItem::SetSprite() {
    BaseItem::SetSprite();
    if (engine::GameObject* marker = _maxTick.Get())
        marker->SetActive(_collectableItemDataSO != nullptr && _collectableItemDataSO->IsMaxLevel());
}

void BalloonItem::SetInfoView() {
    BaseItem::SetInfoView();
    MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>();
    if (bar == nullptr) return;
    engine::Weak<BalloonItem> weak(this);
    bar->SetCollectButton(CategoryId(), [weak] {
        if (BalloonItem* item = weak.Get()) item->OnPointerSecondClick();
    });
}

void BalloonItem::CollectItem() {
    if (_collectableItemDataSO == nullptr) return;
    if (BalloonRiseHandler* event = BalloonRiseHandler::Instance())
        event->OnCollectItem(_collectableItemDataSO->quantity);
    ItemAnalytics::CollectableItemClaimed(CategoryId(), ItemId(), CurrentOrderLevel());
    BalloonRiseAnalytics::BalloonFlight_Balloon_Collected(ItemId());
}

void BalloonItem::OnPointerSecondClick() {
    if (_collectableItemDataSO == nullptr || !gameObject().activeSelf()) return;
    gameObject().SetActive(false);
    CollectItem();
    const engine::Vector3 from = FxItemFactory::FromBoard(transform().position());
    ResetCell();
    SaveBoardData();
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
        if (ItemFrameHandler* frame = ItemFrameHandler::Instance()) frame->ResetSelectedFrame();
        if (BalloonItem* item = weak.Get()) item->DestroyItem();
    });
}

}  // namespace game
