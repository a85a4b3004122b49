#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Sprite.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace engine {
class ScrollRect;
}  // namespace engine

namespace game {

class DailyDealPanel;
class FeaturedItemPanel;
class FlashSalePanel;
class PackageView;
class StarterPackPanel;
class StaticDealPanel;
class UnlockFeature;

/// The shop: one scrolling popup of the gameplay registry holding the shop's
/// sections (daily deals, the flash sale, the starter pack or
/// package sale, the featured item, the board packages, the gem and
/// note packs), opened from the home's
/// Shop button, the counters' plus buttons and the wallet when gems run
/// short, at or above the shop's unlock level. The deal handlers fill its
/// panels at start whether it shows or not. Lives for the whole run.
class ShopView final : public BaseView, public IStackElement {
public:
    engine::Weak<engine::ScrollRect> scrollRect;
    engine::AnimationCurve animationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float scrollTime = 0.75f;
    float coinValue = 0.0f;  // normalised vertical positions of the sections, 1 = top
    float gemValue = 0.0f;
    float noteValue = 0.0f;
    engine::Weak<engine::GameObject> closeButtonGo;
    engine::Weak<UnlockFeature> unlockFeature;  // its kind's level; none: the shop's own (level 5)
    std::string itemData;  // the section the running scroll goes to; empty: none

    engine::Weak<DailyDealPanel> dailyDealPanel;
    engine::Weak<FlashSalePanel> flashSalePanel;
    engine::Weak<StarterPackPanel> starterPackPanel;
    engine::Weak<FeaturedItemPanel> featuredItemPanel;
    engine::Weak<PackageView> packageView;  // the board packages; refreshed at every opening
    engine::Weak<StaticDealPanel> staticDealPanel;
    engine::Weak<StaticDealPanel> noteStaticDealPanel;

    /// At or above the gate: at the top, the gem and note counters raised
    /// above the popup, then shown. Below the gate it does nothing.
    void ShowView() override;
    /// Hides, and puts every counter of the top bar back.
    void HideView(std::function<void()> onHidden = {}) override;
    void OnCloseClick();

    /// Opens the shop if it is hidden, then scrolls to the "Coin", "Gem" or
    /// "Note" section over scrollTime.
    void OpenPopupOnContent(const std::string& itemId);
    bool IsScrolling() const { return scroll_.Running(); }

    /// The purchase flight of a reward from a world position; on the board the
    /// gift box is refreshed once it has landed.
    static void PlayRewardPurchasedAnimation(const RewardData& reward, engine::Vector3 start);

    // For the shop's tutorial: the first daily-deal card of the free kind, its
    // free button, a press of it, and the close button.
    engine::GameObject* GetFreePackTransform() const;
    engine::GameObject* GetFreeButton() const;
    /// Presses the free button; none when there is no free button.
    std::function<void()> GetFreeButtonAction() const;
    void SetCloseButton(bool flag);

    /// The sprite of an item or currency id, on the board or off it.
    static engine::SpritePtr ItemSprite(const std::string& id);
    /// The inline text-sprite markup of a currency id; empty for other ids.
    static std::string InlineSprite(const std::string& id);

    bool CanOpen() const;

    /// The inactive popup: a title, the close button and the scrolling list of
    /// sections (ShopViewBuilder).
    static ShopView& Template(engine::GameObject& canvas);

private:
    engine::Routine ScrollTo(float target);
    engine::RoutineHandle scroll_;
};

}  // namespace game
