/*
 * Turns customer orders into cards in a scrolling row and holds them by weak reference, so a card
 * destroyed elsewhere simply drops out of the list. A batch runs through MakeCards, which awaits
 * MakeCard for each order and then asks GameOrderHandler to match the items again. Sorting touches
 * only the list: SetSiblingIndexOfOrderViews carries that order to the screen, so it has to follow
 * ArrangeOrderListData. The serve button state is remembered here and given to cards made later.
 */
#include "game/MainGame/Systems/Orders/GameOrdersView.h"

#include <algorithm>
#include <array>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/MainGame/FX/OrderCompleteAnimation.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "game/MainGame/Systems/Orders/OrderView.h"
#include "game/MainGame/Systems/Orders/OrderViewBlocker.h"
#include "game/MainGame/Tutorial/TutorialManager.h"

namespace game {

void GameOrdersView::SetOrderView(const std::vector<std::shared_ptr<CustomerOrder>>& orders) {
    // A batch still running would go on adding its cards between the new ones. Stopping it can
    // leave the strip's touches off, but the new batch turns them on again at its end.
    StopAllCoroutines();
    StartCoroutine(MakeCards(orders));
}

void GameOrdersView::SetOrderView(std::shared_ptr<CustomerOrder> order) {
    StartCoroutine(MakeCard(std::move(order)));
}

// The list is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
engine::Routine GameOrdersView::MakeCards(std::vector<std::shared_ptr<CustomerOrder>> orders) {
    SetRaycasterState(false);
    for (const std::shared_ptr<CustomerOrder>& order : orders)
        co_await MakeCard(order);
    // Comes after the loop because the ticks and the sorting need cards that already exist. An
    // empty batch gets here too, so the items are still matched again.
    if (GameOrderHandler* handler = GameOrderHandler::Instance()) handler->OnServableItemUpdate();
    CheckOrdersForTutorial(orders);
    SetRaycasterState(true);
}

engine::Routine GameOrdersView::MakeCard(std::shared_ptr<CustomerOrder> order) {
    engine::GameObject* parent = _orderViewParentTransform.Get();
    if (parent == nullptr || order == nullptr) co_return;
    engine::GameObject& card = engine::Instantiate(_orderViewPrefab, parent);
    OrderView* view = card.GetComponent<OrderView>();
    if (view == nullptr) co_return;
    // Zero scale is set before the card is filled, so it grows from nothing in the scale-in
    // animation instead of flashing up at full size.
    view->transform().SetLocalScale({0, 0, 0});
    view->SetView(order);
    // A card made while serving is switched off must start switched off too; SetGOButtonState
    // reached only the cards listed at that time.
    if (engine::Button* button = view->completeButton.Get()) button->interactable = serveButtonsInteractable_;
    if (OrderCompleteAnimation* farewell = view->_orderCompleteAnimation.Get())
        farewell->_layoutRoot = parent->GetComponent<engine::RectTransform>();
    // Listed before the animation is awaited, so sorting, scrolling and button changes already
    // reach a card that is still growing.
    _orderViewList.emplace_back(view);
    SetSiblingIndexOfOrderViews();
    co_await view->PlayScaleInAnimationRoutine();
}

void GameOrdersView::OnOrderServe(OrderView& view) {
    // Takes the card out of the list only; its object is not destroyed here. Entries whose card is
    // already gone are swept out in the same pass.
    std::erase_if(_orderViewList, [&](const engine::Weak<OrderView>& entry) {
        return entry.Is(&view) || entry.Get() == nullptr;
    });
}

void GameOrdersView::ArrangeOrderListData() {
    // The comparison below dereferences both entries unchecked, so dead ones must be gone before
    // the sort.
    std::erase_if(_orderViewList,
                  [](const engine::Weak<OrderView>& entry) { return entry.Get() == nullptr; });
    std::stable_sort(_orderViewList.begin(), _orderViewList.end(),
                     [](const engine::Weak<OrderView>& a, const engine::Weak<OrderView>& b) {
                         return static_cast<int>(a.Get()->State()) > static_cast<int>(b.Get()->State());
                     });
}

void GameOrdersView::SetSiblingIndexOfOrderViews() {
    // Cards follow the fixed children: with fixedElementCount 1 and the tutorial running, the
    // first card gets index 2, the next 3. Dead entries use up no index, so no gap appears.
    int index = fixedElementCount + GetTutorialItemSorting();
    for (const engine::Weak<OrderView>& entry : _orderViewList)
        if (OrderView* view = entry.Get()) view->gameObject().transform().SetSiblingIndex(index++);
    // Moved last after the cards are placed, which keeps the blocker at the end of the row however
    // many cards there are.
    if (OrderViewBlocker* blocker = _blockerOrder.Get()) blocker->gameObject().transform().SetAsLastSibling();
}

void GameOrdersView::SetScrollToReset() {
    StartCoroutine(ScrollBack());
}

engine::Routine GameOrdersView::ScrollBack() {
    engine::ScrollRect* scroll = _scrollRect.Get();
    if (scroll == nullptr) co_return;
    float p = scroll->horizontalNormalizedPosition();
    while (p > 0.0f) {
        // Ten units a second cross the whole range in a tenth of a second. From 0.5 with frames of
        // 0.02 s, p goes to 0.3, 0.1 and -0.1; the negative value is not written, and the line
        // after the loop sets exactly 0.
        p -= 10.0f * engine::Time::DeltaTime();
        if (p > 0.0f) scroll->SetHorizontalNormalizedPosition(p);
        co_await engine::NextFrame();
    }
    scroll->SetHorizontalNormalizedPosition(0.0f);
}

void GameOrdersView::AddBlockerView() {
    StartCoroutine(MakeBlocker());
}

engine::Routine GameOrdersView::MakeBlocker() {
    engine::GameObject* parent = _orderViewParentTransform.Get();
    // One blocker at a time: while the first still stands, further calls add nothing.
    if (parent == nullptr || _blockerOrder.Get() != nullptr) co_return;
    engine::GameObject& blocker = engine::Instantiate(_blockerOrderViewPrefab, parent);
    _blockerOrder = blocker.GetComponent<OrderViewBlocker>();
    co_await engine::NextFrame();
}

void GameOrdersView::SetGOButtonState(bool value) {
    serveButtonsInteractable_ = value;
    for (const engine::Weak<OrderView>& entry : _orderViewList) {
        OrderView* view = entry.Get();
        if (view == nullptr) continue;
        if (engine::Button* button = view->completeButton.Get()) button->interactable = value;
    }
}

void GameOrdersView::SetScroll(float horizontal, float vertical) {
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetNormalizedPosition({horizontal, vertical});
}

void GameOrdersView::MoveToOrderPosition(const std::string& orderId) {
    for (OrderView* view : OrderViewList()) {
        if (view->customerOrder != nullptr && view->customerOrder->OrderId == orderId) {
            MoveToOrderPosition(*view);
            return;
        }
    }
}

void GameOrdersView::MoveToOrderPosition(OrderView& view) {
    engine::ScrollRect* scroll = _scrollRect.Get();
    engine::RectTransform* viewport = scroll != nullptr ? scroll->viewport.Get() : nullptr;
    engine::RectTransform* card = view.GetComponent<engine::RectTransform>();
    if (viewport == nullptr || card == nullptr) return;
    // Measured in the viewport's space, so a scaled row still scrolls right.
    engine::Rect content = scroll->ContentBounds();
    engine::Rect shown = scroll->ViewBounds();
    // A row that fits needs no scrolling, and this also keeps the divisor below above zero.
    if (content.width <= shown.width) return;
    std::array<engine::Vector3, 4> corners = card->GetWorldCorners();
    float left = viewport->transform().InverseTransformPoint(corners[0]).x;
    float right = viewport->transform().InverseTransformPoint(corners[2]).x;
    // Distance of the card's pivot from the left edge of the content, which makes it independent
    // of the current scroll position.
    float x = viewport->transform().InverseTransformPoint(card->transform().position()).x - content.xMin();
    float cardWidth = right - left;
    // The divisor is the distance the content can travel. With content 1000, view 400, x 500 and
    // card width 100 this gives (500 - 200 + 50) / 600, about 0.58. At x 100 the result is
    // negative and is clamped to 0, the start of the row.
    scroll->SetHorizontalNormalizedPosition(engine::Clamp(
        (x - shown.width / 2.0f + cardWidth / 2.0f) / (content.width - shown.width), 0.0f, 1.0f));
}

void GameOrdersView::SetRaycasterState(bool value) {
    if (engine::CanvasGroup* group = _raycaster.Get()) group->blocksRaycasts = value;
}

bool GameOrdersView::RaycasterOn() const {
    engine::CanvasGroup* group = _raycaster.Get();
    // Without a canvas group nothing blocks the touches, so that counts as on.
    return group == nullptr || group->blocksRaycasts;
}

void GameOrdersView::CheckOrdersForTutorial(const std::vector<std::shared_ptr<CustomerOrder>>& orders) {
    TutorialManager* tutorials = TutorialManager::Instance();
    if (tutorials == nullptr) return;
    for (const std::shared_ptr<CustomerOrder>& order : orders) {
        // An order without items is passed over because front() on an empty list is undefined.
        if (order == nullptr || order->orderItemList.empty()) continue;
        if (order->orderItemList.front().ItemId() == "L3_Picture")
            tutorials->ActivateTutorial(TutorialType::BreakableSourceOne);
    }
}

int GameOrdersView::GetTutorialItemSorting() {
    TutorialManager* tutorials = TutorialManager::Instance();
    return tutorials != nullptr && tutorials->IsTutorialRunning(TutorialType::BreakableSourceOne) ? 1 : 0;
}

OrderView* GameOrdersView::GetFirstOrderInView() const {
    std::vector<OrderView*> views = OrderViewList();
    return views.empty() ? nullptr : views.front();
}

const engine::Template* GameOrdersView::GetCharacterRig(const std::string& customerType) const {
    return characterRigContainer == nullptr ? nullptr : characterRigContainer->GetCharacterRig(customerType);
}

// The pointers are plain and checked only at this moment; use them at once and don't keep them
// across frames.
std::vector<OrderView*> GameOrdersView::OrderViewList() const {
    std::vector<OrderView*> views;
    for (const engine::Weak<OrderView>& entry : _orderViewList)
        if (OrderView* view = entry.Get()) views.push_back(view);
    return views;
}

}  // namespace game
