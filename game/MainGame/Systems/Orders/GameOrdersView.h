#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/MainGame/FX/CharacterRigContainer.h"
#include "game/MainGame/Systems/Orders/CustomerOrder.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

class OrderView;
class OrderViewBlocker;

/// The strip of order cards over the board, a view of the board's registry:
/// one card per standing order, sorted by state, scrolled back to its start
/// when an order becomes ready, with a blocker card when the next order level
/// waits for XP. Made with the board; its card list starts empty.
class GameOrdersView final : public BaseView {
public:
    engine::Template _orderViewPrefab;         // the card; set by the board's builder
    engine::Template _blockerOrderViewPrefab;  // the blocker card
    engine::Weak<engine::GameObject> _orderViewParentTransform;
    engine::Weak<engine::ScrollRect> _scrollRect;
    engine::Weak<engine::CanvasGroup> _raycaster;  // the strip's touches; off while cards come in
    std::shared_ptr<const CharacterRigContainer> characterRigContainer;
    int fixedElementCount = 0;  // children of the card parent before the cards

    /// Stops the strip's routines and makes one card per order, one after the other.
    void SetOrderView(const std::vector<std::shared_ptr<CustomerOrder>>& orders);
    /// Makes one card, without stopping anything.
    void SetOrderView(std::shared_ptr<CustomerOrder> order);
    void OnOrderServe(OrderView& view);
    /// Sorts the cards by state, highest first; equal states keep their order.
    void ArrangeOrderListData();
    void SetSiblingIndexOfOrderViews();
    void SetScrollToReset();
    void AddBlockerView();
    /// Every listed card's serve button takes presses or not.
    void SetGOButtonState(bool value);
    bool ServeButtonsInteractable() const { return serveButtonsInteractable_; }
    void SetScroll(float horizontal, float vertical);
    /// Scrolls at once so that the card stands in view; with an id, the first
    /// card whose order has it (nothing when none).
    void MoveToOrderPosition(const std::string& orderId);
    void MoveToOrderPosition(OrderView& view);
    void SetRaycasterState(bool value);
    bool RaycasterOn() const;
    /// Starts the breakable-source tutorial for an order whose first item is the picture.
    static void CheckOrdersForTutorial(const std::vector<std::shared_ptr<CustomerOrder>>& orders);
    /// One more fixed element before the cards while that tutorial runs.
    static int GetTutorialItemSorting();
    bool IsAllOrderServe() const { return OrderViewList().empty(); }
    OrderView* GetFirstOrderInView() const;
    /// The figure template of the customer type; null when the type has none.
    const engine::Template* GetCharacterRig(const std::string& customerType) const;
    std::vector<OrderView*> OrderViewList() const;
    OrderViewBlocker* BlockerOrder() const { return _blockerOrder.Get(); }

private:
    engine::Routine MakeCards(std::vector<std::shared_ptr<CustomerOrder>> orders);
    engine::Routine MakeCard(std::shared_ptr<CustomerOrder> order);
    engine::Routine ScrollBack();
    engine::Routine MakeBlocker();

    std::vector<engine::Weak<OrderView>> _orderViewList;
    engine::Weak<OrderViewBlocker> _blockerOrder;
    bool serveButtonsInteractable_ = true;
};

}  // namespace game
