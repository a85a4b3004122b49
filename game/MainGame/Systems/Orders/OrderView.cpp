#include "game/MainGame/Systems/Orders/OrderView.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/MainGame/FX/OrderItemServeAnimation.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"
#include "game/MainGame/Handler/BoardItemDataHandler.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Gifts/CharacterGiftView.h"
#include "game/MainGame/Systems/Orders/CoreLevelManager.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "game/MainGame/Systems/Orders/GameOrdersView.h"
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"
#include "game/MainGame/Systems/Storage/StorageViewHandler.h"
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
    if (engine::Button* button = searchButton.Get()) {
        engine::Weak<OrderView> weak(this);
        searchClick_ = button->onClick.Add([weak] {
            if (OrderView* view = weak.Get()) view->LookForOrderSource();
        });
    }
}

void OrderView::OnDisable() {
    serveClick_ = {};
    searchClick_ = {};
}

int OrderView::LookForOrderSource() {
    std::vector<BaseItem*> sources;
    if (ItemHandler* items = ItemHandler::Instance()) {
        for (ItemType type : {ItemType::Source, ItemType::NewSimpleSource,
                              ItemType::AutomaticStaticSimpleSource, ItemType::Breakable}) {
            if (const ItemHandler::ItemList* list = items->GetItems(type)) {
                for (const engine::Weak<BaseItem>& entry : *list) {
                    if (BaseItem* item = entry.Get()) sources.push_back(item);
                }
            }
        }
    }
    int found = 0;
    bool storageShown = false;  // one storage popup however many sources it holds
    BoardItemDataHandler* data = BoardItemDataHandler::Instance();
    for (const OrderItem& wanted : customerOrder ? customerOrder->orderItemList : std::list<OrderItem>{}) {
        if (wanted.isReady || data == nullptr) continue;
        const BoardItemsDataSO* set = data->FindBoardItemsDataSOByItemId(wanted.ItemId());
        std::shared_ptr<BaseItemDataSO> definition =
            set == nullptr ? nullptr : set->GetBaseItemDataSO(wanted.ItemId());
        const CategoryDataSO* category =
            definition == nullptr ? nullptr : set->GetCategoryDataSO(definition->CategoryId());
        if (category == nullptr) continue;
        for (const std::string& sourceId : category->GetObtainItemsIds()) {
            bool onBoard = std::any_of(sources.begin(), sources.end(),
                                       [&](BaseItem* source) { return source->ItemId() == sourceId; });
            if (onBoard) {
                ++found;
                continue;
            }
            GameStorageHandler* storage = GameStorageHandler::Instance();
            if (storage != nullptr && storage->IsItemInStorage(sourceId)) {
                ++found;
                StorageViewHandler* views = StorageViewHandler::Instance();
                if (views != nullptr && !storageShown) views->OnSearchClick();
                storageShown = true;
            }
        }
    }
    if (found == 0) {
        engine::GameObject* search = searchObject.Get();
        ToastMessageHandler* toasts = ToastMessageHandler::Instance();
        if (toasts != nullptr && search != nullptr)
            toasts->PlayImageToastMessageAnimation(search->transform().position(), nullptr,
                                                   "Source not yet <b>Discovered</b>");
    }
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::FindButton);
    return found;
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
        text->gameObject().SetActive(i < rewards.size());
        if (i < rewards.size()) text->SetText(rewards[i].Id() + " x" + std::to_string(rewards[i].quantity));
    }
    if (engine::GameObject* container = _rewardContainer.Get()) container->SetActive(!rewards.empty());
    if (OrderCompleteAnimation* animation = _orderCompleteAnimation.Get()) animation->rewards = rewards;
}

void OrderView::MakeCustomer() {
    engine::GameObject* parent = _customerParent.Get();
    GameOrdersView* strip = CoreUIManager::GetView<GameOrdersView>();
    if (parent == nullptr || strip == nullptr) return;
    std::shared_ptr<const engine::SkeletonData> rig = strip->GetCharacterRig(customerOrder->CustomerType);
    if (rig == nullptr) return;
    engine::GameObject& figure = engine::GameObject::Create("Customer", parent);
    engine::SkeletonGraphic& graphic = figure.AddComponent<engine::SkeletonGraphic>();
    graphic.Initialize(rig);
    _characterRigAnimation = &graphic;
    PlayCustomer(inCharacterAnim, false);
}

void OrderView::PlayCustomer(const std::string& animation, bool loop) {
    engine::SkeletonGraphic* figure = _characterRigAnimation.Get();
    if (figure == nullptr || figure->animationState() == nullptr || figure->skeletonData() == nullptr) return;
    if (figure->skeletonData()->FindAnimation(animation) == nullptr) return;
    figure->animationState()->SetAnimation(0, animation, loop);
}

void OrderView::OnOrderReady(bool ready) {
    if (ready == _isOrderReady) return;
    _isOrderReady = ready;
    if (engine::GameObject* particle = feedbackParticle.Get()) particle->SetActive(ready);
    if (engine::Image* background = viewBG.Get()) background->color = ready ? greenSprite : whiteSprite;
    if (ready) ResetOrderItemBG();
    PlayCustomer(ready ? completedCharacterAnim : idleCharacterAnim, true);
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
    engine::Weak<OrderView> weak(this);
    OrderItemServeAnimation* flights = OrderItemServeAnimation::Instance();
    if (flights != nullptr) {
        flights->AddItemPositions(GetOrderItemsViews());
        flights->SetAnimationEndAction([weak] {
            if (OrderView* view = weak.Get()) view->OnServeEnd();
        });
    }
    ++orders->RunningAnimationCount;
    if (engine::GameObject* container = _rewardContainer.Get()) container->SetActive(false);
    std::shared_ptr<CustomerOrder> order = customerOrder;  // the serve may drop the strip's hold
    orders->OnOrderServe(order);
    // Items that left without a flight (or no flight holder at all) end the serve here.
    if (flights != nullptr) {
        flights->LandWithoutFlights();
    } else if (OrderView* view = weak.Get()) {
        view->OnServeEnd();
    }
}

void OrderView::OnOrderServe() {
    if (GameOrdersView* strip = CoreUIManager::GetView<GameOrdersView>()) strip->OnOrderServe(*this);
}

void OrderView::OnServeEnd() {
    PlayCustomer(outCharacterAnim, false);
    if (engine::GameObject* glow = orderGlow.Get()) glow->SetActive(false);
    if (engine::GameObject* particle = feedbackParticle.Get()) particle->SetActive(false);
    StartCoroutine(HideCustomerLater());
    engine::Weak<OrderView> weak(this);
    auto complete = [weak] {
        if (OrderView* view = weak.Get()) view->OnServeComplete();
    };
    if (OrderCompleteAnimation* animation = _orderCompleteAnimation.Get()) {
        animation->PlayAnimation(GetOrderItemsViews(), 1.0f, complete);
    } else {
        complete();
    }
}

engine::Routine OrderView::HideCustomerLater() {
    // A routine of the card: it stops when the card is destroyed first.
    co_await engine::WaitSeconds(customerHideDelay);
    if (engine::GameObject* parent = _customerParent.Get()) parent->SetActive(false);
}

void OrderView::OnServeComplete() {
    if (CharacterGiftView* gift = CoreUIManager::GetView<CharacterGiftView>()) gift->SetInteractable(true);
    if (GameOrderHandler* orders = GameOrderHandler::Instance()) {
        --orders->RunningAnimationCount;
        orders->OnServableItemUpdate();
    }
    if (CoreLevelManager* levels = CoreLevelManager::Instance()) levels->TryUpdateLevel();
    LockServing(false);
    // At the end of the frame: this runs inside a routine of the card itself.
    engine::Destroy(gameObject());
}

}  // namespace game
