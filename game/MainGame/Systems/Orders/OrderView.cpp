#include "game/MainGame/Systems/Orders/OrderView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteLibrary.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventHandler.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenManager.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/OrderItemServeAnimation.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/CellUnlockFeature.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Handler/BoardItemDataHandler.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Handler/SpriteHandler.h"
#include "game/MainGame/ScriptableObjects/Items/BoardItemsDataSO.h"
#include "game/MainGame/ScriptableObjects/Items/CategoryDataSO.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Gifts/CharacterGiftView.h"
#include "game/MainGame/Systems/Orders/CoreLevelManager.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "game/MainGame/Systems/Orders/GameOrdersView.h"
#include "game/MainGame/Systems/Orders/OrderEventRewards.h"
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"
#include "game/MainGame/Systems/Storage/StorageViewHandler.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "game/MainGame/UI/Gameplay/GameplayView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

void OrderView::OnEnable() {
    if (engine::Button* button = completeButton.Get()) {
        engine::Weak<OrderView> weak(this);
        serveClick_ = button->onClick.Add([weak] {
            if (OrderView* view = weak.Get()) view->OnCompleteClicked();
        });
    }
    engine::Weak<OrderView> weak(this);
    engine::GameObject* find = searchObject.Get();
    if (engine::Button* button = find != nullptr ? find->GetComponent<engine::Button>() : nullptr) {
        findClick_ = button->onClick.Add([weak] {
            if (OrderView* view = weak.Get()) view->OnFindButtonClick();
        });
    }
    auto hide = [weak] {
        if (OrderView* view = weak.Get()) view->HideEventRewards();
    };
    dogRescueEnd_ = DogRescueEventHandler::OnDogRescueEventEnd.Add(hide);
    halloweenEnd_ = HalloweenManager::OnEventEnd.Add(hide);
}

void OrderView::HideEventRewards() {
    for (const engine::Weak<RewardItemView>& weak : _eventRewardViews)
        if (RewardItemView* cell = weak.Get()) cell->HideView();
    StackRewardRows();
}

// The rows shown share the column top to bottom: two keep their full height, more
// (the events' tokens under the order's rewards) split it, with smaller counts.
void OrderView::StackRewardRows() {
    engine::GameObject* column = _rewardContainer.Get();
    if (column == nullptr) return;
    std::vector<engine::GameObject*> rows;
    for (engine::GameObject* child : column->Children())
        if (child->activeSelf() && child->GetComponent<engine::RectTransform>() != nullptr)
            rows.push_back(child);
    const float step = 1.0f / static_cast<float>(std::max<std::size_t>(2, rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const float top = 1.0f - step * static_cast<float>(i);
        rows[i]->GetComponent<engine::RectTransform>()->SetAnchors({0.0f, top - step}, {1.0f, top});
        if (engine::Text* amount = rows[i]->GetComponentInChildren<engine::Text>(true))
            amount->SetFontSize(rows.size() > 2 ? 15.0f : 19.0f);
    }
}

void OrderView::OnDisable() {
    serveClick_ = {};
    findClick_ = {};
    dogRescueEnd_ = {};
    halloweenEnd_ = {};
}

void OrderView::SetView(std::shared_ptr<CustomerOrder> order) {
    customerOrder = std::move(order);
    engine::Weak<OrderView> weak(this);
    customerOrder->Init(
        [weak](bool ready) {
            if (OrderView* view = weak.Get()) view->OnOrderReady(ready);
        },
        [weak] {
            if (OrderView* view = weak.Get()) view->OnOrderServe();
        });
    GenerateOrderItems();
    if (engine::Button* button = completeButton.Get()) button->gameObject().SetActive(false);
    SetRewards();
    if (engine::GameObject* parent = _customerParent.Get()) parent->SetActive(true);
    MakeCustomer();
    // The first look is the not-ready one, whatever the saved flag says.
    _isOrderReady = true;
    OnOrderReady(false);
}

void OrderView::GenerateOrderItems() {
    if (_orderItemViewList.empty() || _orderItemViewList.front().Get() == nullptr) return;
    OrderItemView& first = *_orderItemViewList.front().Get();
    engine::GameObject* parent = first.gameObject().parent();
    std::size_t index = 0;
    for (OrderItem& item : customerOrder->orderItemList) {
        if (index == 0) {
            first.SetView(item);
        } else {
            engine::GameObject& copy = engine::Instantiate(first.gameObject(), parent);
            OrderItemView* view = copy.GetComponent<OrderItemView>();
            // The copy's links still name the template's children: point them at its own.
            view->orderItemBackground = copy.GetComponent<engine::Image>();
            view->orderView = copy.Find("Picture");
            view->_itemImage =
                view->orderView.Get() ? view->orderView.Get()->GetComponent<engine::Image>() : nullptr;
            view->orderRightCompleteTick = copy.Find("Tick");
            view->SetView(item);
            _orderItemViewList.emplace_back(view);
        }
        ++index;
    }
}

void OrderView::SetRewards() {
    const std::vector<RewardData>& rewards = customerOrder->rewards;
    for (std::size_t i = 0; i < _rewardTexts.size(); ++i) {
        engine::Text* text = _rewardTexts[i].Get();
        if (text == nullptr) continue;
        // A reward row is its icon and its amount; the text is the row's child.
        engine::GameObject* row = text->gameObject().parent();
        engine::GameObject& shown = row != nullptr ? *row : text->gameObject();
        shown.SetActive(i < rewards.size());
        if (i >= rewards.size()) continue;
        engine::GameObject* iconObject = row != nullptr ? row->Find("Icon") : nullptr;
        engine::Image* icon = iconObject != nullptr ? iconObject->GetComponent<engine::Image>() : nullptr;
        engine::SpritePtr sprite = SpriteHandler::PictureOf(rewards[i].Id());
        if (icon != nullptr) icon->SetSprite(sprite);
        std::string amount = "x" + std::to_string(rewards[i].quantity);
        text->SetText(icon != nullptr && sprite != nullptr ? amount : rewards[i].Id() + " " + amount);
    }
    // The events' tokens are pictures with their counts, as the order's own rewards.
    const std::vector<RewardData> tokens = OrderEventRewards::ForServe();
    for (std::size_t i = 0; i < _eventRewardViews.size(); ++i)
        if (RewardItemView* cell = _eventRewardViews[i].Get())
            i < tokens.size() ? cell->SetReward(tokens[i], true) : cell->HideView();
    StackRewardRows();
    if (engine::GameObject* container = _rewardContainer.Get())
        container->SetActive(!rewards.empty() || !tokens.empty());
    if (OrderCompleteAnimation* animation = _orderCompleteAnimation.Get()) animation->rewards = rewards;
}

void OrderView::MakeCustomer() {
    engine::GameObject* parent = _customerParent.Get();
    GameOrdersView* strip = CoreUIManager::GetView<GameOrdersView>();
    if (parent == nullptr || strip == nullptr) return;
    if (engine::GameObject* name = parent->Find("Name")) {
        if (engine::Text* label = name->GetComponent<engine::Text>())
            label->SetText(customerOrder->CustomerType);
    }
    // The customer's portrait: the art table's picture of the figure of that name.
    engine::GameObject* portrait = parent->Find("Portrait");
    if (portrait != nullptr) {
        if (engine::Image* image = portrait->GetComponent<engine::Image>())
            image->SetSprite(engine::SpriteLibrary::Get("Rig/" + customerOrder->CustomerType));
    }
    const engine::Template* rig = strip->GetCharacterRig(customerOrder->CustomerType);
    if (rig == nullptr) return;
    engine::GameObject& figure = engine::Instantiate(*rig, parent);
    // The animated figure (drawn with the same picture) takes the still portrait's place above the name.
    if (engine::RectTransform* rect = figure.GetComponent<engine::RectTransform>()) {
        rect->SetAnchorMin({0.08f, 0.26f});
        rect->SetAnchorMax({0.96f, 0.96f});
        rect->SetSizeDelta({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    if (portrait != nullptr) portrait->SetActive(false);
    CharacterSkeletonAnimation* character = figure.GetComponent<CharacterSkeletonAnimation>();
    if (character == nullptr) return;
    _characterRigAnimation = character;
    character->Initialize();
    arriving_ = true;
    PlayCustomer(inCharacterAnim);
    StartCoroutine(SettleCustomer());
}

engine::Routine OrderView::SettleCustomer() {
    // After the walk in, the customer waits, or cheers when the order is ready by then.
    CharacterSkeletonAnimation* character = _characterRigAnimation.Get();
    float walk = character != nullptr ? character->GetAnimationTime(inCharacterAnim) : 0.0f;
    engine::WaitSeconds arrived(0.1 + walk);
    co_await arrived;
    arriving_ = false;
    PlayCustomer(_isOrderReady ? completedCharacterAnim : idleCharacterAnim);
}

void OrderView::PlayCustomer(const std::string& animation) {
    if (CharacterSkeletonAnimation* character = _characterRigAnimation.Get())
        character->PlayAnimation(animation);
}

void OrderView::OnOrderReady(bool ready) {
    // A card being served keeps its ready look until it leaves: its items
    // leave the board first, which would flip it back to "Find" for a moment.
    if (ready == _isOrderReady || serving_) return;
    _isOrderReady = ready;
    if (engine::GameObject* particle = feedbackParticle.Get()) particle->SetActive(ready);
    if (engine::Image* background = viewBG.Get()) background->color = ready ? greenSprite : whiteSprite;
    if (ready) ResetOrderItemBG();
    // A customer still walking in finishes the walk; it cheers or waits once there.
    if (!arriving_) PlayCustomer(ready ? completedCharacterAnim : idleCharacterAnim);
    if (engine::Button* button = completeButton.Get()) button->gameObject().SetActive(ready && !serving_);
    if (engine::GameObject* mark = rightObject.Get()) mark->SetActive(ready);
    if (engine::GameObject* glow = orderGlow.Get()) glow->SetActive(ready);
    if (engine::GameObject* search = searchObject.Get()) search->SetActive(!ready);
}

void OrderView::ResetOrderItemBG() {
    for (const engine::Weak<OrderItemView>& entry : _orderItemViewList)
        if (OrderItemView* view = entry.Get()) view->ResetBackground();
}

bool OrderView::IsOrderComplete() const {
    OrderState state = State();
    return state == OrderState::FullyComplete || state == OrderState::RecentlyFullyComplete;
}

std::vector<OrderItemView*> OrderView::GetOrderItemsViews() const {
    std::vector<OrderItemView*> views;
    for (const engine::Weak<OrderItemView>& entry : _orderItemViewList)
        if (OrderItemView* view = entry.Get()) views.push_back(view);
    return views;
}

engine::Routine OrderView::PlayScaleInAnimationRoutine() {
    float rate = 1.0f / std::max(ScaleAnimationTime, 0.01f);
    for (float t = 0.0f; t < 1.0f;) {
        t += engine::Time::DeltaTime() * rate;
        float s = engine::Clamp(ScaleAnimation.Evaluate(t), 0.0f, 1.0f);
        transform().SetLocalScale({s, s, s});
        co_await engine::NextFrame();
    }
}

void OrderView::LockServing(bool locked) {
    if (GameOrdersView* strip = CoreUIManager::GetView<GameOrdersView>()) strip->SetGOButtonState(!locked);
    if (CharacterGiftView* gift = CoreUIManager::GetView<CharacterGiftView>()) gift->SetInteractable(!locked);
    if (GameplayView* screen = CoreUIManager::GetView<GameplayView>()) screen->ToggleBackButton(!locked);
}

void OrderView::OnCompleteClicked() {
    GameOrderHandler* orders = GameOrderHandler::Instance();
    if (serving_ || !IsOrderComplete() || orders == nullptr) return;
    serving_ = true;
    if (TaskEngine* bus = TaskEngine::Instance())
        bus->InvokeAction(TaskID::ServeOrder, BaseTaskTriggerData{});
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::OrderComplete);
    LockServing(true);
    for (OrderItemView* view : GetOrderItemsViews())
        view->SetInteraction(false);
    if (engine::Button* button = completeButton.Get()) button->gameObject().SetActive(false);
    // A served card takes no more taps while it plays out and leaves.
    if (engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>()) group->interactable = false;
    engine::Weak<OrderView> weak(this);
    OrderItemServeAnimation* flights = CoreAnimationManager::Serve();
    if (flights != nullptr) {
        flights->AddItemPositions(GetOrderItemsViews());
        flights->HoldEndAction();
        flights->SetAnimationEndAction([weak] {
            if (OrderView* view = weak.Get()) view->OnServeEnd();
        });
    }
    ++orders->RunningAnimationCount;
    if (engine::GameObject* container = _rewardContainer.Get()) container->SetActive(false);
    HideEventRewards();
    // The event rewards are those the serve pays now, whatever the card showed.
    if (OrderCompleteAnimation* farewell = _orderCompleteAnimation.Get()) {
        farewell->rewards = customerOrder->rewards;
        for (const RewardData& reward : OrderEventRewards::ForServe())
            farewell->rewards.push_back(reward);
    }
    std::shared_ptr<CustomerOrder> order = customerOrder;  // the serve may drop the strip's hold
    orders->OnOrderServe(order);
    // Items that left without a flight (or no flight holder at all) end the serve here.
    if (flights != nullptr) {
        flights->LandWithoutFlights();
    } else if (OrderView* view = weak.Get()) {
        view->OnServeEnd();
    }
}

int OrderView::OnFindButtonClick() {
    int found = 0;
    bool storageShown = false;
    BoardItemDataHandler* data = BoardItemDataHandler::Instance();
    for (const OrderItem& item : customerOrder->orderItemList) {
        if (item.isReady || data == nullptr) continue;
        std::shared_ptr<BaseItemDataSO> definition = data->TryGetBaseItemDataSO(item.ItemId());
        const BoardItemsDataSO* set = data->FindBoardItemsDataSOByItemId(item.ItemId());
        const CategoryDataSO* category = definition != nullptr && set != nullptr
                                             ? set->GetCategoryDataSO(definition->CategoryId())
                                             : nullptr;
        std::vector<std::string> sources;
        if (category != nullptr) sources = category->GetObtainItemsIds();
        bool led = false;
        for (const std::string& sourceId : sources) {
            if (BaseItem* source = FindSource(sourceId)) {
                ++found;
                led = true;
                PlayItemSearchAnimation(source->gameObject());
                continue;
            }
            // Not on the board but kept in the storage: the storage opens to show it, once per search.
            GameStorageHandler* storage = GameStorageHandler::Instance();
            if (storage != nullptr && storage->IsItemInStorage(sourceId)) {
                ++found;
                led = true;
                StorageViewHandler* views = StorageViewHandler::Instance();
                if (views != nullptr && !storageShown) views->OnSearchClick();
                storageShown = true;
            }
        }
        // A chain without a source on the board still shows where it stands:
        // the item to merge up from.
        if (!led) {
            if (BaseItem* lower = FindLowerChainItem(item.ItemId())) {
                ++found;
                PlayItemSearchAnimation(lower->gameObject());
            }
        }
    }
    if (found == 0) {
        // Nothing on the board or in the storage makes it: show where it comes from.
        if (!_orderItemViewList.empty())
            if (OrderItemView* first = _orderItemViewList.front().Get()) first->OnItemInfoClick();
        engine::GameObject* find = searchObject.Get();
        engine::Vector3 at = find != nullptr ? find->transform().position() : transform().position();
        if (ToastMessageHandler* toasts = ToastMessageHandler::Instance())
            toasts->PlayImageToastMessageAnimation(at, nullptr, "Source not yet <b>Discovered</b>");
    }
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::FindButton);
    return found;
}

void OrderView::PlayItemSearchAnimation(engine::GameObject& target) {
    FindItemEffect* effect = findItemEffect.Get();
    engine::GameObject* start = searchObject.Get();
    if (_isEffectTrailPresent || effect == nullptr || start == nullptr) return;
    _isEffectTrailPresent = true;
    engine::Weak<OrderView> weak(this);
    effect->PlayFindEffect(*start, target, [weak] {
        if (OrderView* view = weak.Get()) view->_isEffectTrailPresent = false;
    });
}

BaseItem* OrderView::FindSource(const std::string& sourceId) {
    ItemHandler* items = ItemHandler::Instance();
    if (items == nullptr) return nullptr;
    // The board's energy source is a source kind of its own, looked at with the others.
    for (ItemType type : {ItemType::Source, ItemType::NewSimpleSource, ItemType::AutomaticStaticSimpleSource,
                          ItemType::Breakable}) {
        const ItemHandler::ItemList* list = items->GetItems(type);
        if (list == nullptr) continue;
        for (const engine::Weak<BaseItem>& entry : *list) {
            BaseItem* item = entry.Get();
            if (item != nullptr && item->gameObject().activeInHierarchy() && item->ItemId() == sourceId)
                return item;
        }
    }
    return nullptr;
}

BaseItem* OrderView::FindLowerChainItem(const std::string& itemId) {
    ItemHandler* items = ItemHandler::Instance();
    BoardItemDataHandler* data = BoardItemDataHandler::Instance();
    if (items == nullptr || data == nullptr) return nullptr;
    std::shared_ptr<BaseItemDataSO> wanted = data->TryGetBaseItemDataSO(itemId);
    if (wanted == nullptr) return nullptr;
    BaseItem* best = nullptr;
    int bestLevel = 0;
    for (BaseItem* item : items->GetItems()) {
        if (item == nullptr || !item->gameObject().activeInHierarchy()) continue;
        // An item under a locked cell's cover is no lead the player can follow.
        Cell* cell = item->MyCell();
        CellUnlockFeature* cover = cell != nullptr ? cell->cellUnlockFeature.Get() : nullptr;
        if (cell == nullptr || (cover != nullptr && cover->gameObject().activeInHierarchy())) continue;
        std::shared_ptr<BaseItemDataSO> definition = data->TryGetBaseItemDataSO(item->ItemId());
        if (definition == nullptr || definition->CategoryId() != wanted->CategoryId()) continue;
        if (definition->level >= wanted->level || definition->level <= bestLevel) continue;
        best = item;
        bestLevel = definition->level;
    }
    return best;
}

void OrderView::OnOrderServe() {
    if (GameOrdersView* strip = CoreUIManager::GetView<GameOrdersView>()) strip->OnOrderServe(*this);
}

void OrderView::OnServeEnd() {
    PlayCustomer(outCharacterAnim);
    if (engine::GameObject* glow = orderGlow.Get()) glow->SetActive(false);
    if (engine::GameObject* particle = feedbackParticle.Get()) particle->SetActive(false);
    // The card goes when both the ticks with the reward flights and its leave
    // have ended, whichever is last, and only then.
    farewellParts_ = 2;
    engine::Weak<OrderView> weak(this);
    auto partEnd = [weak] {
        if (OrderView* view = weak.Get()) view->OnFarewellPartEnd();
    };
    StartCoroutine(WalkOut(partEnd));
    if (OrderCompleteAnimation* animation = _orderCompleteAnimation.Get()) {
        animation->PlayAnimation(GetOrderItemsViews(), 1.0f, partEnd);
    } else {
        partEnd();
    }
}

engine::Routine OrderView::WalkOut(std::function<void()> done) {
    // A routine of the card: it stops when the card is destroyed first.
    // The customer walks off by its bones (the clip starts 0.1 s after it is
    // asked for); the card folds away behind it.
    CharacterSkeletonAnimation* character = _characterRigAnimation.Get();
    float walk = character != nullptr ? 0.1f + character->GetAnimationTime(outCharacterAnim) : 0.0f;
    co_await engine::WaitSeconds(walk);
    // Gone through the frame's edge, the figure stays gone: the leave squashes the customer's
    // corner, which would draw it smaller and back inside.
    if (CharacterSkeletonAnimation* gone = _characterRigAnimation.Get()) gone->gameObject().SetActive(false);
    if (CustomerOutAnimation* leave = _customerOutAnimation.Get()) {
        leave->OnOrderCompleteAnimation(std::move(done));
        co_return;
    }
    if (engine::GameObject* parent = _customerParent.Get()) parent->SetActive(false);
    done();
}

void OrderView::OnFarewellPartEnd() {
    if (farewellParts_ <= 0 || --farewellParts_ > 0) return;
    OnServeComplete();
}

void OrderView::OnServeComplete() {
    if (CharacterGiftView* gift = CoreUIManager::GetView<CharacterGiftView>()) gift->SetInteractable(true);
    if (GameOrderHandler* orders = GameOrderHandler::Instance()) {
        --orders->RunningAnimationCount;
        orders->OnServableItemUpdate();
    }
    if (CoreLevelManager* levels = CoreLevelManager::Instance()) levels->TryUpdateLevel();
    if (TutorialManager* tutorials = TutorialManager::Instance())
        tutorials->ActivateTutorial(TutorialType::AfterOrderServe);
    LockServing(false);
    // At the end of the frame: this runs inside a routine of the card itself.
    engine::Destroy(gameObject());
}

}  // namespace game
