#include "game/MainGame/UI/MiniInfoView.h"

#include "engine/core/GameObject.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"

namespace game {
namespace {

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
    if (engine::Button* button = skipButton.Get())
        skipPress_ = button->onClick.Add([weak] {
            if (MiniInfoView* view = weak.Get()) view->PressSkip();
        });
    if (engine::Button* button = adButton.Get())
        adPress_ = button->onClick.Add([weak] {
            if (MiniInfoView* view = weak.Get()) view->PressAd();
        });
    SetDefaultView();
}

void MiniInfoView::Show(const std::string& heading, const std::string& description) {
    heading_ = heading;
    description_ = description;
    if (engine::Text* text = headingText.Get()) text->SetText(heading);
    if (engine::Text* text = descriptionText.Get()) text->SetText(description);
}

void MiniInfoView::ClearButtons() {
    sellShown_ = deleteShown_ = undoShown_ = false;
    collectShown_ = skipShown_ = adShown_ = false;
    onSell_ = onDelete_ = onCollect_ = onSkip_ = onAd_ = nullptr;
    ShowButton(sellButton, false);
    ShowButton(deleteButton, false);
    ShowButton(undoButton, false);
    ShowButton(collectButton, false);
    ShowButton(skipButton, false);
    ShowButton(adButton, false);
}

void MiniInfoView::SetInfoView(BaseItem* item) {
    if (BoardManager* board = BoardManager::Instance()) board->DestroySoldItem();
    ClearButtons();
    selectedItem_ = item;
    if (item == nullptr) {
        SetDefaultView();
        return;
    }
    const BaseItemDataSO* definition = item->GetBaseItemDataSO();
    std::string name = definition == nullptr ? item->ItemId() : definition->itemName;
    int level = definition == nullptr ? 0 : definition->level;
    Show(name + " (Lvl " + std::to_string(level) + ")", item->Description());
}

void MiniInfoView::SetDefaultView() {
    if (BoardManager* board = BoardManager::Instance()) board->DestroySoldItem();
    ClearButtons();
    selectedItem_.Reset();
    Show("", kDefaultText);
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
    if (engine::Text* text = sellButtonText.Get())
        text->SetText("Sell " + std::to_string(amount) + " " + rewardId);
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

void MiniInfoView::SetCollectButton(const std::string& rewardId, std::function<void()> onCollect) {
    onCollect_ = std::move(onCollect);
    collectShown_ = true;
    ShowButton(collectButton, true);
    if (engine::Text* text = collectButtonText.Get()) text->SetText("Collect " + rewardId);
}

void MiniInfoView::SetRechargeView(int secondsLeft) {
    const int minutes = secondsLeft / 60, seconds = secondsLeft % 60;
    std::string clock = std::to_string(minutes) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
    Show(heading_, clock + " " + kRechargeText);
}

void MiniInfoView::SetSkipButton(const RewardData& price, std::function<void()> onSkip) {
    onSkip_ = std::move(onSkip);
    skipShown_ = true;
    ShowButton(skipButton, true);
    SetSkipPrice(price);
}

void MiniInfoView::SetSkipPrice(const RewardData& price) {
    skipLabel_ = "Skip " + std::to_string(price.quantity) + " " + price.Id();
    if (engine::Text* text = skipButtonText.Get()) text->SetText(skipLabel_);
}

void MiniInfoView::SetAdButton(std::function<void()> onAd) {
    onAd_ = std::move(onAd);
    adShown_ = true;
    ShowButton(adButton, true);
}

void MiniInfoView::PressCollect() {
    if (!collectShown_ || !onCollect_) return;
    std::function<void()> collect = std::move(onCollect_);  // one press: the item is gone after it
    collectShown_ = false;
    ShowButton(collectButton, false);
    collect();
}

void MiniInfoView::PressSkip() {
    if (!skipShown_ || !onSkip_) return;
    std::function<void()> skip = std::move(onSkip_);
    skipShown_ = false;
    ShowButton(skipButton, false);
    skip();
}

void MiniInfoView::PressAd() {
    if (!adShown_ || !onAd_) return;
    std::function<void()> ad = std::move(onAd_);
    adShown_ = false;
    ShowButton(adButton, false);
    ad();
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

void MiniInfoView::PressUndo() {
    if (!undoShown_ || !onUndo_) return;
    std::function<void()> undo = std::move(onUndo_);  // one press
    undoShown_ = false;
    ShowButton(undoButton, false);
    undo();
}

}  // namespace game
