#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntHandler.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntProgressData.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntPurchaseButton.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntRewardView.h"
#include "game/MainGame/Shop/AdPurchaseButton.h"
#include "game/MainGame/Shop/CurrencyPurchaseButton.h"
#include "game/MainGame/Shop/FreePurchaseButton.h"
#include "game/MainGame/Shop/IAPBasedPurchaseButton.h"

namespace game {

class TreasureHuntPopup;

/// One card of the hunt's popup: its base colour by place (yellow on top,
/// pink second, blue third), its rewards and the purchase button of its kind,
/// payable only on top. A payment is bound to the card it was pressed on:
/// paid late, after a rotation, it still pays that card and takes nothing
/// else off. The popup reuses its three card views; each lives as long as it.
class TreasureHuntCardView final : public engine::Behaviour {
public:
    static constexpr float kSlideSeconds = 0.1f;
    static constexpr float kFlightGapSeconds = 0.5f;   // after the flights start
    static constexpr float kLeaveDelaySeconds = 0.6f;  // then, before the card leaves

    int hierarchyCount = 0;  // 0 top (payable), 1 second, 2 third
    engine::Weak<engine::Image> blueBaseImage, pinkBaseImage, yellowBaseImage;
    std::vector<engine::Weak<engine::Image>> baseImages;
    engine::Weak<FreePurchaseButton> _freePurchaseButton;
    engine::Weak<CurrencyPurchaseButton> _currencyBasedPurchaseButton;
    engine::Weak<AdPurchaseButton> _AdBasedPurchaseButton;
    engine::Weak<IAPBasedPurchaseButton> _iAPBasedPurchaseButton;
    engine::Weak<engine::Animator> animator;
    std::string inAnimationID = "CardIn";
    std::string outAnimationID = "CardOut";
    std::vector<engine::Weak<TreasureHuntRewardView>> _rewardViews;
    float imageAnimationTime = 0.3f;
    engine::Weak<TreasureHuntPurchaseButton> _currentPurchaseButton;
    std::optional<TreasureHuntCardPlayerData> _cardData;  // none once paid
    engine::Weak<TreasureHuntPopup> popup;                // the popup that holds it

    /// Keeps the card (and which card of the set it is), fills the slots, sets up its button.
    void SetCardData(const TreasureHuntCardPlayerData& card, const TreasureHuntCardKey& key);
    void PlayCardInAnimation();
    void PlayCardOutAnimation();
    void SetPurchaseButtonCanClick(bool canClick);
    /// Moves the card to a new place: its base changes, then it slides to target.
    void SetCardImages(int position, engine::Weak<engine::RectTransform> target);
    void ActivateBase();
    void PlaceAt(const engine::RectTransform& target);
    /// A card-level ad step, bound to no control: the connection check, then the ad.
    void AdShowAction();

    const TreasureHuntCardKey& Key() const { return key_; }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TreasureHuntCardView>(*this);
    }

private:
    void SetPurchaseButton();
    void HideButtons();

public:
    /// The UI button's tap: while the top card may be paid, binds the payment to it and pays.
    void OnPressed();

private:
    void OnSuccessAction();
    void OnPaymentFailed();
    void ShowBase(const engine::Weak<engine::Image>& base, bool on);
    engine::Routine RewardRoutine(std::vector<RewardData> rewards);
    engine::Routine LeaveAfterClip(float seconds);
    engine::Routine ImageAnimation(engine::Weak<engine::Image> to, engine::Weak<engine::Image> from,
                                   engine::Weak<engine::RectTransform> target);
    engine::Routine SwitchAnimatorOffAfter(float seconds);

    TreasureHuntCardKey key_;
    // The card a pressed button pays, taken at the press: a late answer pays it, whatever shows then.
    struct Pending {
        TreasureHuntCardKey key;
        std::vector<RewardData> rewards;
        bool realMoney = false;  // credited by the purchase flow, not here
    };
    std::optional<Pending> pending_;
};

}  // namespace game
