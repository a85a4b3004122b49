/*
 * Drives the board's info bar as a set of states built from the same widgets. A caller first
 * selects an item through SetBaseData or a method that uses it, which clears the bar through
 * ResetView, and then offers the buttons that item allows; offering them first would lose them to
 * the reset. Taps on the widgets run through subscriptions made in Awake and reach the action each
 * button was given. A sale or deletion leads into the undo view, whose undo action is kept until
 * it is pressed or replaced. Widgets and the selected item are weak handles, looked up again at
 * each use.
 */
#include "game/MainGame/UI/MiniInfoView.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "game/MainGame/Ad/AdController.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Handler/InfoPopupHandler.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Systems/Discovery/DiscoveryHandler.h"
#include "game/MainGame/TimerUtility/TimeHandler.h"

namespace game {

namespace {

// A price's or a payout's currency, as the wallet id's own sprite.
engine::SpritePtr IconOf(const std::string& currencyId) {
    return engine::SpriteLibrary::Get(currencyId);
}

void SetShown(const engine::Weak<engine::GameObject>& object, bool shown) {
    // SetActive is called on a real change only, so the repeated resets of the bar do not toggle
    // objects already in the right state. The object's own flag is compared, which does not depend
    // on whether its parents are active.
    if (engine::GameObject* target = object.Get(); target != nullptr && target->activeSelf() != shown)
        target->SetActive(shown);
}

// For handles to components: it switches the whole object the component sits on. A handle to a
// GameObject still picks the plain overload above, since a non-template function wins over an
// equally good template.
template <class T>
void SetShown(const engine::Weak<T>& component, bool shown) {
    if (T* target = component.Get(); target != nullptr && target->gameObject().activeSelf() != shown)
        target->gameObject().SetActive(shown);
}

void Hide(const engine::Weak<MiniInfoViewButton>& button) {
    if (MiniInfoViewButton* target = button.Get()) target->HideButton();
}

}  // namespace

// ---- lifetime ----

void MiniInfoView::Awake() {
    // The handlers capture weak handles, so a click that arrives after the bar or a button is gone
    // does nothing. A button without a clickable widget is left out here, yet Press can still run
    // it directly.
    engine::Weak<MiniInfoView> weak(this);
    for (MiniInfoViewButton* button : Buttons()) {
        engine::Button* widget = button->GetComponent<engine::Button>();
        if (widget == nullptr) continue;
        presses_.push_back(widget->onClick.Add([target = engine::Weak<MiniInfoViewButton>(button)] {
            if (MiniInfoViewButton* pressed = target.Get()) pressed->OnButtonClick();
        }));
    }
    if (engine::Button* info = _infoButton.Get())
        presses_.push_back(info->onClick.Add([weak] {
            if (MiniInfoView* view = weak.Get()) view->OnInfoButtonClick();
        }));
    SetDefaultView();
}

void MiniInfoView::OnEnable() {
    engine::Weak<MiniInfoView> weak(this);
    // The bar itself is the key of the registration, so OnDisable can take out exactly this
    // listener. With no book present at this moment nothing is registered until the bar is enabled
    // again.
    if (DiscoveryHandler* book = DiscoveryHandler::Instance())
        book->RegisterOnRewardClaimAction(this, [weak] {
            if (MiniInfoView* view = weak.Get()) view->SetDiscoveryNotification();
        });
}

void MiniInfoView::OnDisable() {
    if (DiscoveryHandler* book = DiscoveryHandler::Instance()) book->DeregisterOnRewardClaimAction(this);
}

// Gathers the buttons that are set, for Awake to subscribe to. A new button belongs both here, or
// its taps go nowhere, and in the list of ResetView, or it stays visible when the item changes.
std::vector<MiniInfoViewButton*> MiniInfoView::Buttons() const {
    std::vector<MiniInfoViewButton*> buttons;
    for (const engine::Weak<MiniInfoViewButton>* field :
         {&_sellButton, &_deleteButton, &_undoButton, &_unlockWithoutCostButton, &_unlockWithCostButton,
          &_collectButton, &_adButton, &_skipButton, &_bubbleClaimButton, &_bubbleAdClaimButton}) {
        if (MiniInfoViewButton* button = field->Get()) buttons.push_back(button);
    }
    return buttons;
}

// ---- the states of the bar ----

void MiniInfoView::SetDefaultView() {
    // The reset comes first because it turns the title and picture on; the lines below then switch
    // them off again for the empty bar.
    ResetView();
    ActiveTitleText(false);
    Show("", kDefaultText);
    SetShown(questionMarkGo, true);
    SetShown(_infoButton, false);
    SetShown(_itemLevelText, false);
    SetShown(_itemImage, false);
    if (BoardManager* board = BoardManager::Instance()) board->DestroySoldItem();
    _selectedItem.Reset();
}

// Clears what the previous state offered, but leaves the selection, the texts, the info button and
// the question mark as they were, so each caller sets those itself.
void MiniInfoView::ResetView() {
    ActiveTitleText(true);
    for (const engine::Weak<MiniInfoViewButton>* button :
         {&_sellButton, &_deleteButton, &_undoButton, &_bubbleAdClaimButton, &_bubbleClaimButton,
          &_unlockWithoutCostButton, &_adButton, &_skipButton, &_collectButton, &_unlockWithCostButton})
        Hide(*button);
    ShowTimer(false);
    SetShown(_itemImage, true);
    SetShown(_greyUnlockButton, false);
}

void MiniInfoView::SetBaseData(BaseItem* item) {
    if (item == nullptr) {
        SetDefaultView();
        return;
    }
    // The selection is stored before SetDiscoveryNotification runs below, which returns early with
    // nothing selected and would leave the question mark up.
    _selectedItem = item;
    ResetView();
    if (BoardManager* board = BoardManager::Instance()) board->DestroySoldItem();
    const BaseItemDataSO* definition = item->GetBaseItemDataSO();
    // An item without a definition still gets a heading, from its id and level 0: the id "x" reads
    // "x (Lvl 0)".
    std::string name = definition == nullptr ? item->ItemId() : definition->itemName;
    int level = definition == nullptr ? 0 : definition->level;
    // The current description is passed back in, so the old text stays until the caller sets a new
    // one, as SetInfoView and SetRechargeView do.
    Show(name + " (Lvl " + std::to_string(level) + ")", description_);
    if (engine::Image* picture = _itemImage.Get()) {
        // The picture comes from the item's own renderer, so the bar matches what the board draws.
        // The sprite is set first because the visibility test reads it back.
        const engine::SpriteRenderer* renderer = item->spriteRenderer.Get();
        picture->SetSprite(renderer != nullptr ? renderer->sprite : nullptr);
        SetShown(_itemImage, picture->sprite() != nullptr);  // a blank picture says nothing
    }
    SetDiscoveryNotification();
}

void MiniInfoView::SetInfoView(BaseItem* item) {
    SetBaseData(item);
    // With no item, SetBaseData has already put up the default text, which must not be replaced.
    if (item != nullptr) SetDescription(item->Description());
}

// The one place that writes heading and description, keeping the stored strings and the labels in
// step even when a label is missing. The length counts bytes: a name of 11 plus " (Lvl 3)", which
// is 8, makes 19 and takes the fixed width, while a name of 10 makes 18 and sizes itself.
void MiniInfoView::Show(const std::string& heading, const std::string& description) {
    heading_ = heading;
    description_ = description;
    if (engine::Text* text = _titleText.Get()) text->SetText(heading);
    // A long heading takes a fixed width and wraps; a shorter one sizes itself.
    if (engine::LayoutElement* layout = _headingLayoutElement.Get())
        layout->SetPreferredWidth(static_cast<int>(heading.size()) >= kLongHeading ? kLongHeadingWidth
                                                                                   : -1.0f);
    if (engine::Text* text = _descriptionText.Get()) text->SetText(description);
}

void MiniInfoView::SetDescription(const std::string& text) {
    Show(heading_, text);
}

void MiniInfoView::ActiveTitleText(bool active) {
    SetShown(_titleText, active);
}

void MiniInfoView::SetDiscoveryNotification() {
    // The reward claim listener can call this at any time, also on an empty bar, where the
    // question mark has to stay.
    if (_selectedItem.Get() == nullptr) return;
    SetShown(_infoButton, true);
    SetShown(questionMarkGo, false);
}

bool MiniInfoView::InfoShown() const {
    const engine::Button* info = _infoButton.Get();
    return info != nullptr && info->gameObject().activeSelf();
}

void MiniInfoView::OnInfoButtonClick() {
    BaseItem* item = _selectedItem.Get();
    if (item == nullptr) return;
    if (InfoPopupHandler* popup = InfoPopupHandler::Instance())
        popup->ShowItemInfoView(item->ItemId(), false);
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

// ---- the countdown ----

void MiniInfoView::SetRechargeView(BaseItem* item, int seconds) {
    SetBaseData(item);
    // The countdown starts after SetBaseData, whose reset would stop it and hide the timer.
    StartTimerForActionText(seconds);
    SetDescription(kRechargeText);
}

void MiniInfoView::SetAutoDestroyView(int seconds) {
    StartTimerForActionText(seconds);
}

void MiniInfoView::StartTimerForActionText(int seconds) {
    // The old loop stops first; two loops would both lower timerSeconds_ and the time would run
    // twice as fast. A negative time counts as 0 and shows "00 : 00" with no loop. While the bar
    // is inactive in the hierarchy, the starting time is shown but does not count down.
    countDown_.Stop();
    timerSeconds_ = seconds < 0 ? 0 : seconds;
    ShowTimer(true);
    if (timerSeconds_ > 0 && gameObject().activeInHierarchy()) countDown_ = StartCoroutine(CountDown());
}

void MiniInfoView::ResetActionTextTimer() {
    // Ends the counting only: the timer stays visible with the last value it reached.
    countDown_.Stop();
}

engine::Routine MiniInfoView::CountDown() {
    // The wait comes before the step because ShowTimer has already written the starting value.
    // From 2, the bar shows 2, then 1 after a second and "00 : 00" after another, and the loop
    // ends.
    while (timerSeconds_ > 0) {
        co_await engine::WaitSeconds(1.0f);
        --timerSeconds_;
        ShowTimerText();
    }
}

void MiniInfoView::ShowTimer(bool shown) {
    if (!shown) countDown_.Stop();
    SetShown(_timerGO, shown);
    SetShown(_timerText, shown);
    if (shown) ShowTimerText();
}

void MiniInfoView::ShowTimerText() {
    if (engine::Text* text = _timerText.Get())
        text->SetText(timerSeconds_ > 0 ? TimeHandler::FormatRemainingTimeString(timerSeconds_) : "00 : 00");
}

bool MiniInfoView::TimerShown() const {
    // The timer's object decides when it is set; the text's own object is asked only without it.
    if (const engine::GameObject* timer = _timerGO.Get()) return timer->activeSelf();
    const engine::Text* text = _timerText.Get();
    return text != nullptr && text->gameObject().activeSelf();
}

// ---- sell, delete, undo, collect ----

void MiniInfoView::SetSellButton(const RewardData& price, std::function<void()> onSell) {
    SetSellButton(price.Id(), price.quantity, std::move(onSell));
}

void MiniInfoView::SetSellButton(const std::string& rewardId, int amount, std::function<void()> onSell) {
    MiniInfoViewButton* sell = _sellButton.Get();
    if (rewardId == ComponentId::None || sell == nullptr) return;
    engine::Weak<MiniInfoView> weak(this);
    // The sale runs before the undo view is set up, so whatever it does to the bar is overridden
    // by the undo offer. The bar is looked up again afterwards because onSell may have destroyed
    // it.
    sell->ShowButton([weak, onSell = std::move(onSell)] {
        if (MiniInfoView* view = weak.Get()) Hide(view->_sellButton);
        if (onSell) onSell();
        MiniInfoView* view = weak.Get();
        if (view == nullptr) return;
        view->_onUndoButtonClick = [] {
            if (BoardManager* board = BoardManager::Instance()) board->UndoSoldItem();
        };
        view->SetUndoView();
    });
    sell->SetText("Sell " + std::to_string(amount));
    sell->SetImage(IconOf(rewardId));
}

void MiniInfoView::SetDeleteButton(std::function<void()> onDelete) {
    MiniInfoViewButton* remove = _deleteButton.Get();
    if (remove == nullptr) return;
    engine::Weak<MiniInfoView> weak(this);
    // Same order as the sell tap, but it stores the board's undo for deletions; the two undo calls
    // differ, so each tap must leave its own.
    remove->ShowButton([weak, onDelete = std::move(onDelete)] {
        if (MiniInfoView* view = weak.Get()) Hide(view->_deleteButton);
        if (onDelete) onDelete();
        MiniInfoView* view = weak.Get();
        if (view == nullptr) return;
        view->_onUndoButtonClick = [] {
            if (BoardManager* board = BoardManager::Instance()) board->UndoDeleteItem();
        };
        view->SetUndoView();
    });
}

// Unlike SetBaseData, this does not call DestroySoldItem: the board has to keep the removed item
// for the undo to bring back.
void MiniInfoView::SetUndoView() {
    // The removed item's name and picture stay: the undo brings that item back.
    ResetView();
    _selectedItem.Reset();  // it has left the board: nothing to open from "i"
    SetShown(_infoButton, false);
    SetDescription(kUndoText);
    MiniInfoViewButton* undo = _undoButton.Get();
    if (undo == nullptr) return;
    engine::Weak<MiniInfoView> weak(this);
    undo->ShowButton([weak] {
        MiniInfoView* view = weak.Get();
        if (view == nullptr) return;
        Hide(view->_undoButton);
        // The action is taken out before it runs, so the undo may set up the bar anew. The
        // explicit null is needed because a moved-from std::function has no guaranteed state.
        std::function<void()> undoIt = std::move(view->_onUndoButtonClick);  // one undo per removal
        view->_onUndoButtonClick = nullptr;
        if (undoIt) undoIt();
    });
}

void MiniInfoView::SetCollectButton(const std::string& rewardId, std::function<void()> onCollect) {
    MiniInfoViewButton* collect = _collectButton.Get();
    if (collect == nullptr) return;
    engine::Weak<MiniInfoView> weak(this);
    collect->ShowButton([weak, onCollect = std::move(onCollect)] {
        // The action runs first here, so the bar is looked up only after it, in case collecting
        // destroyed it.
        if (onCollect) onCollect();
        if (MiniInfoView* view = weak.Get()) Hide(view->_collectButton);
    });
    collect->SetImage(IconOf(rewardId));
}

// ---- unlock, skip, ads, bubbles ----

void MiniInfoView::ShowPrice(const engine::Weak<MiniInfoViewButton>& button, const std::string& currencyId,
                             int amount, std::function<void()> onClick, bool canMultipleClick) {
    MiniInfoViewButton* price = button.Get();
    if (price == nullptr) return;
    price->ShowButton(std::move(onClick), canMultipleClick);
    price->SetText(std::to_string(amount));
    price->SetImage(IconOf(currencyId));
}

void MiniInfoView::SetUnlockButton(std::function<void()> onUnlock) {
    if (MiniInfoViewButton* unlock = _unlockWithoutCostButton.Get()) unlock->ShowButton(std::move(onUnlock));
    SetShown(_greyUnlockButton, false);
}

void MiniInfoView::SetGrayUnlockButton() {
    Hide(_unlockWithoutCostButton);
    SetShown(_greyUnlockButton, true);
}

bool MiniInfoView::UnlockGray() const {
    const engine::GameObject* grey = _greyUnlockButton.Get();
    return grey != nullptr && grey->activeSelf();
}

void MiniInfoView::SetUnlockCostButton(const RewardData& price, std::function<void()> onClick) {
    ShowPrice(_unlockWithCostButton, price.Id(), price.quantity, std::move(onClick), false);
}

void MiniInfoView::HideUnlockCostButton() {
    Hide(_unlockWithCostButton);
}

void MiniInfoView::SetSkipButton(const RewardData& price, std::function<void()> onClick,
                                 bool canMultipleClick) {
    ShowPrice(_skipButton, price.Id(), price.quantity, std::move(onClick), canMultipleClick);
}

void MiniInfoView::SetSkipButtonText(const std::string& text) {
    // Call this after SetSkipButton, which writes the price over the text.
    if (MiniInfoViewButton* skip = _skipButton.Get()) skip->SetText(text);
}

void MiniInfoView::SetAdButton(std::function<void()> onClick) {
    // No ad cap is asked here, unlike for the bubble's ad button; the caller decides whether to
    // offer it.
    if (MiniInfoViewButton* ad = _adButton.Get()) ad->ShowButton(std::move(onClick));
}

void MiniInfoView::HideAdButton() {
    Hide(_adButton);
}

void MiniInfoView::SetBubbleAdButton(std::function<void()> onClick) {
    AdController* caps = AdController::Instance();  // none: no caps
    // Returning here only skips showing the button; hiding one from before is the job of
    // ResetView.
    if (caps != nullptr && !caps->IsAdAvailable(AdLocation::Bubble)) return;
    if (MiniInfoViewButton* ad = _bubbleAdClaimButton.Get()) ad->ShowButton(std::move(onClick));
}

void MiniInfoView::SetBubbleClaimButton(const RewardData& price, std::function<void()> onClick,
                                        bool canMultipleClick) {
    ShowPrice(_bubbleClaimButton, price.Id(), price.quantity, std::move(onClick), canMultipleClick);
}

void MiniInfoView::SetBubbleClaimButton(const std::string& currencyId, int amount,
                                        std::function<void()> onClick, bool canMultipleClick) {
    ShowPrice(_bubbleClaimButton, currencyId, amount, std::move(onClick), canMultipleClick);
}

// ---- the tutorial ----

void MiniInfoView::SetTutorialFreeButton(std::function<void()> action) {
    _tutorialFreeAction = std::move(action);
    Hide(_skipButton);
    Hide(_adButton);
}

// Keeps the action, so each tap runs it again, whereas PressTutorialFree uses it up. The click
// sounds even with no action set.
void MiniInfoView::OnTutorialFreeUnlockClick() {
    if (_tutorialFreeAction) {
        std::function<void()> action = _tutorialFreeAction;  // a copy: the action may set the bar up again
        action();
    }
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

void MiniInfoView::PressTutorialFree() {
    if (!_tutorialFreeAction) return;
    // Emptied before the call, so the action can install the tutorial's next one; clearing
    // afterwards would wipe that out.
    std::function<void()> free = std::move(_tutorialFreeAction);
    _tutorialFreeAction = nullptr;
    free();
}

// ---- what the bar shows ----

bool MiniInfoView::Shown(const engine::Weak<MiniInfoViewButton>& button) {
    const MiniInfoViewButton* target = button.Get();
    return target != nullptr && target->IsShown();
}

void MiniInfoView::Press(const engine::Weak<MiniInfoViewButton>& button) {
    MiniInfoViewButton* target = button.Get();
    // A hidden button may still hold an action from an earlier item, so only a shown one is
    // pressed.
    if (target != nullptr && target->IsShown()) target->OnButtonClick();
}

MiniInfoViewButton* MiniInfoView::PriceButton() const {
    // The order is the priority should more than one be shown: skip, then paid unlock, then bubble
    // claim.
    for (const engine::Weak<MiniInfoViewButton>* button :
         {&_skipButton, &_unlockWithCostButton, &_bubbleClaimButton})
        if (Shown(*button)) return button->Get();
    return nullptr;
}

MiniInfoViewButton* MiniInfoView::AdButtonShown() const {
    for (const engine::Weak<MiniInfoViewButton>* button : {&_adButton, &_bubbleAdClaimButton})
        if (Shown(*button)) return button->Get();
    return nullptr;
}

std::string MiniInfoView::CostLabel() const {
    const MiniInfoViewButton* price = PriceButton();
    // Built from what the button itself reports, not from a stored price: the text "5" gives "5",
    // a space and the icon's name.
    return price == nullptr ? std::string() : price->Text() + " " + price->IconName();
}

void MiniInfoView::PressCost() {
    // PriceButton returns shown buttons only, so no further check is needed; PressAd relies on
    // AdButtonShown in the same way.
    if (MiniInfoViewButton* price = PriceButton()) price->OnButtonClick();
}

void MiniInfoView::PressAd() {
    if (MiniInfoViewButton* ad = AdButtonShown()) ad->OnButtonClick();
}

}  // namespace game
