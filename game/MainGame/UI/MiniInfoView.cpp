#include "game/MainGame/UI/MiniInfoView.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "game/MainGame/Ad/AdController.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Handler/InfoPopupHandler.h"
#include "game/MainGame/Reward/SpriteConstants.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"

namespace game {

namespace {

// A currency as its inline icon (the labels' sprite set is the currency set),
// or by its id where it has no icon.
std::string Icon(const std::string& currencyId) {
    std::string tag = SpriteConstants::GetSpriteTag(currencyId);
    return tag.empty() ? currencyId : tag;
}

std::string Price(int amount, const std::string& currencyId) {
    return std::to_string(amount) + " " + Icon(currencyId);
}

void ShowButton(const engine::Weak<engine::Button>& button, bool shown) {
    if (engine::Button* widget = button.Get()) widget->gameObject().SetActive(shown);
}

}  // namespace

void MiniInfoView::Awake() {
    engine::Weak<MiniInfoView> weak(this);
    if (engine::Button* button = sellButton.Get())
        sellPress_ = button->onClick.Add([weak] {
            if (MiniInfoView* view = weak.Get()) view->PressSell();
        });
    if (engine::Button* button = deleteButton.Get())
        deletePress_ = button->onClick.Add([weak] {
            if (MiniInfoView* view = weak.Get()) view->PressDelete();
        });
    if (engine::Button* button = undoButton.Get())
        undoPress_ = button->onClick.Add([weak] {
            if (MiniInfoView* view = weak.Get()) view->PressUndo();
        });
    if (engine::Button* button = collectButton.Get())
        collectPress_ = button->onClick.Add([weak] {
            if (MiniInfoView* view = weak.Get()) view->PressCollect();
        });
    if (engine::Button* button = unlockButton.Get())
        unlockPress_ = button->onClick.Add([weak] {
            if (MiniInfoView* view = weak.Get()) view->PressUnlock();
        });
    // The price and ad buttons keep their action and their click mark themselves.
    if (engine::Button* button = costButton.Get()) {
        cost_ = button->GetComponent<MiniInfoViewButton>();
        if (cost_.Get() == nullptr) cost_ = &button->gameObject().AddComponent<MiniInfoViewButton>();
        cost_.Get()->_text = costButtonText;
        costPress_ = button->onClick.Add([weak] {
            if (MiniInfoView* view = weak.Get()) view->PressCost();
        });
    }
    if (engine::Button* button = adButton.Get()) {
        ad_ = button->GetComponent<MiniInfoViewButton>();
        if (ad_.Get() == nullptr) ad_ = &button->gameObject().AddComponent<MiniInfoViewButton>();
        adPress_ = button->onClick.Add([weak] {
            if (MiniInfoView* view = weak.Get()) view->PressAd();
        });
    }
    if (engine::Button* button = _infoButton.Get())
        infoPress_ = button->onClick.Add([weak] {
            if (MiniInfoView* view = weak.Get()) view->OnInfoButtonClick();
        });
    SetDefaultView();
}

void MiniInfoView::OnEnable() {
    engine::Weak<MiniInfoView> weak(this);
    if (DiscoveryHandler* book = DiscoveryHandler::Instance())
        book->RegisterOnRewardClaimAction(this, [weak] {
            if (MiniInfoView* view = weak.Get()) view->SetDiscoveryNotification();
        });
}

void MiniInfoView::OnDisable() {
    if (DiscoveryHandler* book = DiscoveryHandler::Instance()) book->DeregisterOnRewardClaimAction(this);
}

void MiniInfoView::SetDiscoveryNotification() {
    if (selectedItem_.Get() == nullptr) return;
    if (engine::Button* info = _infoButton.Get()) info->gameObject().SetActive(true);
    if (engine::GameObject* mark = questionMarkGo.Get()) mark->SetActive(false);
}

bool MiniInfoView::InfoShown() const {
    const engine::Button* info = _infoButton.Get();
    return info != nullptr && info->gameObject().activeSelf();
}

void MiniInfoView::OnInfoButtonClick() {
    BaseItem* item = selectedItem_.Get();
    if (item == nullptr) return;
    if (InfoPopupHandler* popup = InfoPopupHandler::Instance())
        popup->ShowItemInfoView(item->ItemId(), false);
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

void MiniInfoView::Show(const std::string& heading, const std::string& description) {
    heading_ = heading;
    description_ = description;
    if (engine::Text* text = headingText.Get()) text->SetText(heading);
    // A long heading takes a fixed width and wraps; a shorter one sizes itself.
    if (engine::LayoutElement* layout = _headingLayoutElement.Get())
        layout->SetPreferredWidth(static_cast<int>(heading.size()) >= kLongHeading ? kLongHeadingWidth
                                                                                   : -1.0f);
    if (engine::Text* text = descriptionText.Get()) text->SetText(description);
}

void MiniInfoView::ClearButtons() {
    sellShown_ = deleteShown_ = undoShown_ = collectShown_ = false;
    onCollect_ = nullptr;
    onSell_ = onDelete_ = nullptr;
    ShowButton(sellButton, false);
    ShowButton(deleteButton, false);
    ShowButton(undoButton, false);
    ShowButton(collectButton, false);
    if (MiniInfoViewButton* cost = cost_.Get()) cost->HideButton();
    if (MiniInfoViewButton* ad = ad_.Get()) ad->HideButton();
    onUnlock_ = nullptr;
    unlockShown_ = unlockGray_ = false;
    ShowButton(unlockButton, false);
    ShowTimerText(false);
}

void MiniInfoView::ResetView() {
    ClearButtons();
    ActiveTitleText(true);
}

void MiniInfoView::ActiveTitleText(bool active) {
    if (engine::Text* text = headingText.Get()) text->gameObject().SetActive(active);
}

void MiniInfoView::SetAutoDestroyView(int seconds) {
    StartTimerForActionText(seconds);
}

bool MiniInfoView::CostShown() const {
    const MiniInfoViewButton* cost = cost_.Get();
    return cost != nullptr && cost->IsShown();
}

bool MiniInfoView::AdShown() const {
    const MiniInfoViewButton* ad = ad_.Get();
    return ad != nullptr && ad->IsShown();
}

MiniInfoViewButton* MiniInfoView::GetUnlockButton() const {
    return cost_.Get();
}

void MiniInfoView::SetInfoView(BaseItem* item) {
    if (BoardManager* board = BoardManager::Instance()) board->DestroySoldItem();
    ResetView();
    selectedItem_ = item;
    if (item == nullptr) {
        SetDefaultView();
        return;
    }
    const BaseItemDataSO* definition = item->GetBaseItemDataSO();
    std::string name = definition == nullptr ? item->ItemId() : definition->itemName;
    int level = definition == nullptr ? 0 : definition->level;
    Show(name + " (Lvl " + std::to_string(level) + ")", item->Description());
    SetDiscoveryNotification();
}

void MiniInfoView::SetDefaultView() {
    if (BoardManager* board = BoardManager::Instance()) board->DestroySoldItem();
    ClearButtons();
    selectedItem_.Reset();
    Show("", kDefaultText);
    ActiveTitleText(false);
    if (engine::Button* info = _infoButton.Get()) info->gameObject().SetActive(false);
    if (engine::GameObject* mark = questionMarkGo.Get()) mark->SetActive(true);
}

void MiniInfoView::SetDescription(const std::string& text) {
    Show(heading_, text);
}

void MiniInfoView::SetSellButton(const RewardData& price, std::function<void()> onSell) {
    SetSellButton(price.Id(), price.quantity, std::move(onSell));
}

void MiniInfoView::SetSellButton(const std::string& rewardId, int amount, std::function<void()> onSell) {
    if (rewardId == ComponentId::None) return;
    onSell_ = std::move(onSell);
    onUndo_ = [] {
        if (BoardManager* board = BoardManager::Instance()) board->UndoSoldItem();
    };
    sellShown_ = true;
    ShowButton(sellButton, true);
    if (engine::Text* text = sellButtonText.Get()) text->SetText("Sell " + Price(amount, rewardId));
}

void MiniInfoView::SetDeleteButton(std::function<void()> onDelete) {
    onDelete_ = std::move(onDelete);
    onUndo_ = [] {
        if (BoardManager* board = BoardManager::Instance()) board->UndoDeleteItem();
    };
    deleteShown_ = true;
    ShowButton(deleteButton, true);
}

void MiniInfoView::SetUndoView() {
    ClearButtons();
    selectedItem_.Reset();
    Show("", kUndoText);
    undoShown_ = true;
    ShowButton(undoButton, true);
}

void MiniInfoView::PressSell() {
    if (!sellShown_ || !onSell_) return;
    std::function<void()> sell = std::move(onSell_);
    sellShown_ = false;
    ShowButton(sellButton, false);
    engine::Weak<MiniInfoView> weak(this);
    sell();
    if (MiniInfoView* view = weak.Get()) view->SetUndoView();
}

void MiniInfoView::PressDelete() {
    if (!deleteShown_ || !onDelete_) return;
    std::function<void()> remove = std::move(onDelete_);
    deleteShown_ = false;
    ShowButton(deleteButton, false);
    engine::Weak<MiniInfoView> weak(this);
    remove();
    if (MiniInfoView* view = weak.Get()) view->SetUndoView();
}

void MiniInfoView::SetCollectButton(const std::string& rewardId, std::function<void()> onCollect) {
    onCollect_ = std::move(onCollect);
    collectShown_ = true;
    ShowButton(collectButton, true);
    if (engine::Text* text = collectButtonText.Get()) text->SetText("Collect " + Icon(rewardId));
}

void MiniInfoView::PressCollect() {
    if (!collectShown_ || !onCollect_) return;
    std::function<void()> collect = std::move(onCollect_);  // one press: the item is gone after it
    collectShown_ = false;
    ShowButton(collectButton, false);
    collect();
}

void MiniInfoView::PressUndo() {
    if (!undoShown_ || !onUndo_) return;
    std::function<void()> undo = std::move(onUndo_);  // one press
    undoShown_ = false;
    ShowButton(undoButton, false);
    undo();
}

// ---- the buttons of timed items and bubbles ----

void MiniInfoView::SetRechargeView(BaseItem* item, int seconds) {
    SetInfoView(item);
    StartTimerForActionText(seconds);
    SetDescription(kRechargeText);
}

void MiniInfoView::StartTimerForActionText(int seconds) {
    countDown_.Stop();
    timerSeconds_ = seconds < 0 ? 0 : seconds;
    ShowTimerText(true);
    if (gameObject().activeInHierarchy()) countDown_ = StartCoroutine(CountDown());
}

engine::Routine MiniInfoView::CountDown() {
    while (timerSeconds_ > 0) {
        co_await engine::WaitSeconds(1.0f);
        --timerSeconds_;
        ShowTimerText(true);
    }
}

void MiniInfoView::ShowTimerText(bool shown) {
    if (!shown) countDown_.Stop();
    timerShown_ = shown;
    engine::Text* text = timerText.Get();
    if (text == nullptr) return;
    text->gameObject().SetActive(shown);
    char label[32];
    std::snprintf(label, sizeof label, "%02d : %02d", timerSeconds_ / 60, timerSeconds_ % 60);
    text->SetText(label);
}

void MiniInfoView::ShowCost(const std::string& currencyId, int amount, std::function<void()> onClick,
                            bool repeat) {
    costLabel_ = Price(amount, currencyId);
    MiniInfoViewButton* cost = cost_.Get();
    if (cost == nullptr) return;
    cost->ShowButton(std::move(onClick), repeat);
    cost->SetText(costLabel_);
}

void MiniInfoView::SetSkipButton(const RewardData& price, std::function<void()> onClick,
                                 bool canMultipleClick) {
    ShowCost(price.Id(), price.quantity, std::move(onClick), canMultipleClick);
}

void MiniInfoView::SetSkipButtonText(const std::string& text) {
    std::size_t space = costLabel_.find(' ');
    costLabel_ = text + (space == std::string::npos ? std::string() : costLabel_.substr(space));
    if (engine::Text* label = costButtonText.Get()) label->SetText(costLabel_);
}

void MiniInfoView::SetAdButton(std::function<void()> onClick) {
    if (MiniInfoViewButton* ad = ad_.Get()) ad->ShowButton(std::move(onClick));
}

void MiniInfoView::HideAdButton() {
    if (MiniInfoViewButton* ad = ad_.Get()) ad->HideButton();
}

void MiniInfoView::SetUnlockButton(std::function<void()> onUnlock) {
    onUnlock_ = std::move(onUnlock);
    unlockShown_ = true;
    unlockGray_ = false;
    ShowButton(unlockButton, true);
    if (engine::Button* button = unlockButton.Get()) button->interactable = true;
}

void MiniInfoView::SetGrayUnlockButton() {
    onUnlock_ = nullptr;
    unlockShown_ = true;
    unlockGray_ = true;
    ShowButton(unlockButton, true);
    if (engine::Button* button = unlockButton.Get()) button->interactable = false;
}

void MiniInfoView::SetUnlockCostButton(const RewardData& price, std::function<void()> onClick) {
    ShowCost(price.Id(), price.quantity, std::move(onClick), false);
}

void MiniInfoView::HideUnlockCostButton() {
    if (MiniInfoViewButton* cost = cost_.Get()) cost->HideButton();
}

void MiniInfoView::SetBubbleClaimButton(const std::string& currencyId, int amount,
                                        std::function<void()> onClick, bool canMultipleClick) {
    ShowCost(currencyId, amount, std::move(onClick), canMultipleClick);
}

void MiniInfoView::SetBubbleAdButton(std::function<void()> onClick) {
    AdController* caps = AdController::Instance();  // none: no caps
    if (caps != nullptr && !caps->IsAdAvailable(AdLocation::Bubble)) return;
    SetAdButton(std::move(onClick));
}

void MiniInfoView::SetTutorialFreeButton(std::function<void()> action) {
    tutorialFree_ = std::move(action);
    HideUnlockCostButton();
    HideAdButton();
}

void MiniInfoView::PressUnlock() {
    if (!unlockShown_ || unlockGray_ || !onUnlock_) return;
    std::function<void()> unlock = std::move(onUnlock_);  // one press
    onUnlock_ = nullptr;
    unlockShown_ = false;
    ShowButton(unlockButton, false);
    unlock();
}

void MiniInfoView::PressCost() {
    MiniInfoViewButton* cost = cost_.Get();
    if (cost != nullptr && cost->IsShown()) cost->OnButtonClick();
}

void MiniInfoView::PressAd() {
    MiniInfoViewButton* ad = ad_.Get();
    if (ad != nullptr && ad->IsShown()) ad->OnButtonClick();
}

void MiniInfoView::OnTutorialFreeUnlockClick() {
    if (tutorialFree_) {
        std::function<void()> action = tutorialFree_;  // a copy: the action may set the bar up again
        action();
    }
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

void MiniInfoView::PressTutorialFree() {
    if (!tutorialFree_) return;
    std::function<void()> free = std::move(tutorialFree_);
    tutorialFree_ = nullptr;
    free();
}

}  // namespace game
