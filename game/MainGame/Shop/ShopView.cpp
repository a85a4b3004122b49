/*
 * Opens and closes the shop popup behind a level check and scrolls its list to a section. Opening
 * sets the list position, the top bar and the board packages before the base class shows the
 * popup, while closing resets the bar only in the callback handed to the base class. At most one
 * scroll coroutine runs, and itemData names its destination. The rest finds the free daily deal
 * and forwards to the reward flight and sprite helpers.
 */
#include "game/MainGame/Shop/ShopView.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Handler/SpriteHandler.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Reward/SpriteConstants.h"
#include "game/MainGame/Shop/DailyDealPanel.h"
#include "game/MainGame/Shop/PackagePurchaseHandler.h"
#include "game/MainGame/Shop/PackageView.h"
#include "game/MainGame/Shop/PurchaseType.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Gifts/CharacterGiftView.h"
#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "game/MainGame/UnlockFeature/UnlockFeature.h"

namespace game {

bool ShopView::CanOpen() const {
    // The level rule itself, so a gate not yet initialised cannot let the shop open early.
    const UnlockFeature* gate = unlockFeature.Get();
    const UNLOCK_TYPE kind = gate != nullptr ? gate->_featureUnlockType : UNLOCK_TYPE::SHOP_META;
    return DataManager::ExperienceLevel() >= UnlockFeature::GetUnlockLevel(kind);
}

void ShopView::ShowView() {
    if (!CanOpen()) return;
    // Each opening returns the list to the top, so a scroll requested on a hidden shop begins
    // there too.
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetNormalizedPosition({1.0f, 1.0f});
    if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>())
        bar->SetTopBarButtons(false, false, false, true, true);
    if (PackageView* packages = packageView.Get()) {
        if (PackagePurchaseHandler* handler = PackagePurchaseHandler::Instance()) handler->view = packages;
        packages->Init();
    }
    BaseView::ShowView();
}

void ShopView::HideView(std::function<void()> onHidden) {
    BaseView::HideView([onHidden = std::move(onHidden)] {
        if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>())
            bar->SetTopBarButtons(false, false, false, false, false);
        if (onHidden) onHidden();
    });
}

void ShopView::OnCloseClick() {
    HideView();
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

void ShopView::OpenPopupOnContent(const std::string& itemId) {
    if (!gameObject().activeSelf()) ShowView();
    // A repeated request for the section already being approached leaves the scroll alone. Any
    // other request stops it, so an unknown id cancels a running scroll without starting a new
    // one.
    if (scroll_.Running() && itemData == itemId) return;
    scroll_.Stop();
    // A stopped coroutine does not reach its own clearing line, so the name is cleared here.
    itemData.clear();
    // ShowView does nothing below the unlock level, so the popup can still be inactive at this
    // point.
    if (!gameObject().activeInHierarchy()) return;
    float target = 0.0f;
    if (itemId == "Coin")
        target = coinValue;
    else if (itemId == "Gem")
        target = gemValue;
    else if (itemId == "Note")
        target = noteValue;
    else
        return;
    itemData = itemId;
    scroll_ = StartCoroutine(ScrollTo(target));
}

engine::Routine ShopView::ScrollTo(float target) {
    co_await engine::NextFrame();
    engine::ScrollRect* scroll = scrollRect.Get();
    const float start = scroll != nullptr ? scroll->verticalNormalizedPosition() : 0.0f;
    float t = 0.0f;
    while (t < 1.0f) {
        // With scrollTime 0.75 a frame of 0.015 adds 0.02, about fifty frames in all. From 1.0 to
        // a target of 0.4, a curve value of 0.5 puts the list at 0.7. The last step can carry t
        // past 1.
        t += engine::Time::DeltaTime() / scrollTime;
        if (engine::ScrollRect* current = scrollRect.Get())
            current->SetVerticalNormalizedPosition(start + (target - start) * animationCurve.Evaluate(t));
        co_await engine::NextFrame();
    }
    itemData.clear();
}

void ShopView::PlayRewardPurchasedAnimation(const RewardData& reward, engine::Vector3 start) {
    FxItemFactory* flights = FxItemFactory::Instance();
    if (flights == nullptr) return;
    // The callback captures nothing and looks the board up when it runs, because the player may
    // have left the board during the flight.
    flights->PlayRewardCollectionEffect(reward, start, [] {
        if (!GameManager::IsCoreGameplayActive()) return;
        if (GameplayLayoutHandler* layout = GameplayLayoutHandler::Instance())
            if (CharacterGiftView* gifts = layout->characterGiftView.Get()) gifts->SetView();
    });
}

engine::GameObject* ShopView::GetFreePackTransform() const {
    DailyDealPanel* panel = dailyDealPanel.Get();
    StackShopItem* card = panel != nullptr ? panel->GetPackOfType(PurchaseType::Free) : nullptr;
    return card != nullptr ? &card->gameObject() : nullptr;
}

engine::GameObject* ShopView::GetFreeButton() const {
    DailyDealPanel* panel = dailyDealPanel.Get();
    StackShopItem* card = panel != nullptr ? panel->GetPackOfType(PurchaseType::Free) : nullptr;
    BasePurchaseButton* button = card != nullptr ? card->GetButtonOfType(PurchaseType::Free) : nullptr;
    return button != nullptr ? &button->gameObject() : nullptr;
}

// An empty function comes back when there is no free button, so callers test it before calling.
// The button is held weakly, which makes a kept action harmless once the button is destroyed.
std::function<void()> ShopView::GetFreeButtonAction() const {
    engine::GameObject* free = GetFreeButton();
    if (free == nullptr) return nullptr;
    return [button = engine::Weak<engine::GameObject>(free)] {
        engine::GameObject* object = button.Get();
        if (engine::Button* press = object == nullptr ? nullptr : object->GetComponent<engine::Button>())
            press->Press();
    };
}

void ShopView::SetCloseButton(bool flag) {
    if (engine::GameObject* button = closeButtonGo.Get()) button->SetActive(flag);
}

engine::SpritePtr ShopView::ItemSprite(const std::string& id) {
    return SpriteHandler::PictureOf(id);
}

std::string ShopView::InlineSprite(const std::string& id) {
    return SpriteConstants::GetSpriteTag(id);
}

}  // namespace game
