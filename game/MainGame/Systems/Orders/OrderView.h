#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/CharacterRig/CharacterSkeletonAnimation.h"
#include "game/MainGame/CharacterRig/CustomerOutAnimation.h"
#include "game/MainGame/FX/OrderCompleteAnimation.h"
#include "game/MainGame/Systems/Orders/CustomerOrder.h"
#include "game/MainGame/Systems/Orders/FindItemEffect.h"
#include "game/MainGame/Systems/Orders/OrderItemView.h"
#include "game/MainGame/UI/RewardViews/RewardItemView.h"

namespace game {

class BaseItem;
class GameOrdersView;

/// One order card in the strip: the customer's figure, the requested items,
/// the rewards and, while the order is ready, the serve button. Made by the
/// strip from its card template; lives until the end of its serve, when it
/// destroys itself (it leaves the strip's list earlier, when served). Once
/// served, the customer walks off by its bones, then the card folds away
/// (`_customerOutAnimation`) while its ticks and rewards play out. Every
/// delayed step it starts runs on the card, so none outlives it.
class OrderView final : public engine::Behaviour {
public:
    std::shared_ptr<CustomerOrder> customerOrder;
    engine::Weak<engine::Button> completeButton;
    std::vector<engine::Weak<OrderItemView>> _orderItemViewList;  // the template holds one
    engine::Weak<OrderCompleteAnimation> _orderCompleteAnimation;
    engine::Weak<CustomerOutAnimation> _customerOutAnimation;  // the card's leave; none: it goes at once
    std::vector<engine::Weak<engine::Text>> _rewardTexts;      // one per reward, by position
    engine::Weak<engine::GameObject> _rewardContainer;
    // The live events' tokens for the serve, rows of the reward column under the order's own; hidden when
    // none.
    std::vector<engine::Weak<RewardItemView>> _eventRewardViews;
    engine::Weak<engine::GameObject> _customerParent;
    engine::Weak<engine::Image> viewBG;
    engine::Weak<engine::GameObject> searchObject, rightObject, orderGlow, feedbackParticle;
    engine::Color whiteSprite = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Color greenSprite = engine::Color(0.70f, 0.92f, 0.62f, 1.0f);
    engine::AnimationCurve ScaleAnimation = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float ScaleAnimationTime = 0.25f;  // seconds
    std::string inCharacterAnim = "In", outCharacterAnim = "Out", idleCharacterAnim = "Idle",
                completedCharacterAnim = "Completed";
    engine::Weak<CharacterSkeletonAnimation> _characterRigAnimation;
    engine::Weak<FindItemEffect> findItemEffect;

    /// The find button: draws the trail to a board item that leads to a
    /// missing item (its source, else the highest lower item of its chain);
    /// with none, the toast. Returns how many leads it found.
    int OnFindButtonClick();

    void SetView(std::shared_ptr<CustomerOrder> order);
    void OnOrderReady(bool ready);
    void OnOrderServe();
    /// The serve button.
    void OnCompleteClicked();
    void ResetOrderItemBG();
    bool IsOrderComplete() const;
    OrderState State() const { return customerOrder ? customerOrder->orderState : OrderState::None; }
    std::vector<OrderItemView*> GetOrderItemsViews() const;
    /// Runs the card's appearance; the strip waits for it before the next card.
    engine::Routine PlayScaleInAnimationRoutine();
    bool IsServing() const { return serving_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void GenerateOrderItems();
    void SetRewards();
    void MakeCustomer();
    void PlayCustomer(const std::string& animation);
    engine::Routine SettleCustomer();
    void OnServeEnd();
    void OnServeComplete();
    engine::Routine WalkOut(std::function<void()> done);
    void OnFarewellPartEnd();
    static void LockServing(bool locked);

    void HideEventRewards();
    void StackRewardRows();
    void PlayItemSearchAnimation(engine::GameObject& target);
    static BaseItem* FindSource(const std::string& sourceId);
    static BaseItem* FindLowerChainItem(const std::string& itemId);
    bool _isEffectTrailPresent = false;

    engine::Subscription serveClick_;
    engine::Subscription findClick_;
    engine::Subscription dogRescueEnd_, halloweenEnd_;
    bool _isOrderReady = false;
    bool serving_ = false;
    bool arriving_ = false;  // the customer's walk onto the card is under way
    int farewellParts_ = 0;  // the serve animation and the leave still running; the card goes at 0
};

}  // namespace game
