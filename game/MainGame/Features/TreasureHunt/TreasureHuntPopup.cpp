/*
 * Shows the next cards of the hunt in up to three reusable card views and keeps them in step with
 * the handler. SetPopup stores and fills the cards, opening plays them in one after another, and a
 * paid card moves the views up one place. The views change places in their list while
 * cardPositions stays fixed, so a list index always means a place on the screen. Card data is read
 * from the handler, which must have removed a paid card before the popup is told of it.
 */
#include "game/MainGame/Features/TreasureHunt/TreasureHuntPopup.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntButton.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntEndView.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntHandler.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

// The key of the card that many places below the top. With the top at set 1, card 4, position 2
// gives 1:6, so each view can name its own card when its payment starts.
TreasureHuntCardKey KeyAt(int position) {
    TreasureHuntHandler* hunt = TreasureHuntHandler::Instance();
    TreasureHuntCardKey key = hunt != nullptr ? hunt->TopCardKey() : TreasureHuntCardKey{};
    key.cardIndex += position;
    return key;
}

}  // namespace

void TreasureHuntPopup::SetPopup(const std::vector<TreasureHuntCardPlayerData>& cards) {
    _cardDataList = cards;
    if (engine::GameObject* done = _allRewardClaimGO.Get()) done->SetActive(cards.empty());
    // An empty list means the set is done: the finished text is on, the home button's badge goes
    // off and the card views are left as they are.
    if (cards.empty()) {
        if (TreasureHuntButton* button = TreasureHuntHandler::Button())
            button->SetNotificationIconVisibility(false);
        return;
    }
    for (std::size_t i = 0; i < cards.size() && i < _treasureHuntCardViewList.size(); ++i)
        if (TreasureHuntCardView* view = _treasureHuntCardViewList[i].Get()) {
            view->hierarchyCount = static_cast<int>(i);
            view->SetCardData(cards[i], KeyAt(static_cast<int>(i)));
            // A hidden popup needs only the data, since CardsIn places and shows the cards at the
            // next opening.
            if (IsActive()) {
                // A rotation while the popup shows: the new cards stand in their places at once.
                view->gameObject().SetActive(true);
                if (i < cardPositions.size() && cardPositions[i].Get() != nullptr)
                    view->PlaceAt(*cardPositions[i].Get());
                view->ActivateBase();
            }
        }
    // A new set may have fewer cards than there are views; the spare ones would otherwise go on
    // showing cards of the old set.
    if (IsActive())
        for (std::size_t i = cards.size(); i < _treasureHuntCardViewList.size(); ++i)
            if (TreasureHuntCardView* view = _treasureHuntCardViewList[i].Get())
                view->gameObject().SetActive(false);
}

void TreasureHuntPopup::SetTimerText(const std::string& text) {
    if (engine::Text* label = _remainingTimerText.Get()) label->SetText(text);
}

void TreasureHuntPopup::SetTopBarFront(bool front) {
    if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>())
        bar->SetTopBarButtons(front, front, front, front, front);
}

void TreasureHuntPopup::OnOpenResponseReceived() {
    engine::Weak<TreasureHuntPopup> weak(this);
    // Registered before ShowView, so the callback is in place when the opening finishes. The cards
    // wait for that moment, and an empty set starts no routine.
    RegisterOnShowComplete([weak] {
        TreasureHuntPopup* popup = weak.Get();
        if (popup != nullptr && !popup->_cardDataList.empty()) popup->StartCoroutine(popup->CardsIn());
    });
    SetTopBarFront(false);
    // Hidden before the popup appears, so cards from the last opening are not seen before they
    // come in.
    for (const engine::Weak<TreasureHuntCardView>& entry : _treasureHuntCardViewList)
        if (TreasureHuntCardView* view = entry.Get()) view->gameObject().SetActive(false);
    ShowView();
}

// Starts the cards 0.1 seconds apart: three begin at about 0, 0.1 and 0.2 seconds. The count is
// taken once at the start, and never exceeds the number of views.
engine::Routine TreasureHuntPopup::CardsIn() {
    const std::size_t count = std::min(_cardDataList.size(), _treasureHuntCardViewList.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (TreasureHuntCardView* view = _treasureHuntCardViewList[i].Get()) {
            view->hierarchyCount = static_cast<int>(i);
            if (i < cardPositions.size() && cardPositions[i].Get() != nullptr)
                view->PlaceAt(*cardPositions[i].Get());
            view->PlayCardInAnimation();
        }
        co_await engine::WaitSeconds(kCardGapSeconds);
    }
}

void TreasureHuntPopup::HideView(std::function<void()> onHidden) {
    engine::Weak<TreasureHuntPopup> weak(this);
    // The caller's callback runs first, then the cards are switched off, once the popup has
    // finished hiding and not while it is still in sight. The popup may be gone by then, hence the
    // weak reference.
    BaseView::HideView([weak, done = std::move(onHidden)] {
        if (done) done();
        if (TreasureHuntPopup* popup = weak.Get())
            for (const engine::Weak<TreasureHuntCardView>& entry : popup->_treasureHuntCardViewList)
                if (TreasureHuntCardView* view = entry.Get()) view->gameObject().SetActive(false);
    });
    SetTopBarFront(true);
}

void TreasureHuntPopup::OnCardPurchaseSuccess() {
    // The view that has just left goes to the end to be used again: A, B, C becomes B, C, A. B and
    // C then move up, and A can bring in the new third card.
    if (!_treasureHuntCardViewList.empty())
        std::rotate(_treasureHuntCardViewList.begin(), _treasureHuntCardViewList.begin() + 1,
                    _treasureHuntCardViewList.end());
    UpdateViewOnCollectReward();
}

void TreasureHuntPopup::UpdateViewOnCollectReward() {
    TreasureHuntHandler* hunt = TreasureHuntHandler::Instance();
    if (hunt == nullptr) return;
    _cardDataList = hunt->GetCurrentCardData();
    // The last card was taken: this popup closes and the end view takes over, with no card left to
    // move.
    if (hunt->IsAllRewardClaimInCurrentSet()) {
        if (TreasureHuntButton* button = TreasureHuntHandler::Button())
            button->SetNotificationIconVisibility(false);
        HideView();
        if (TreasureHuntEndView* end = GameplayUIManager::TryGetView<TreasureHuntEndView>()) end->ShowView();
        return;
    }
    const int shown = std::min<int>(3, hunt->GetCurrentRemainingCardsLength());
    const int last = static_cast<int>(_treasureHuntCardViewList.size()) - 1;
    // With three cards left, the first two views slide up and the last slot gets the new card.
    // With two left the loop stops before the last slot, so the view that has just left is not
    // brought back.
    for (int i = 0; i < shown && i <= last; ++i) {
        TreasureHuntCardView* view = _treasureHuntCardViewList[static_cast<std::size_t>(i)].Get();
        if (view == nullptr) continue;
        engine::Weak<engine::RectTransform> place = static_cast<std::size_t>(i) < cardPositions.size()
                                                        ? cardPositions[static_cast<std::size_t>(i)]
                                                        : nullptr;
        if (i == last) {
            StartCoroutine(NewCardIn(view, i));
        } else {
            view->gameObject().SetActive(true);
            view->SetCardImages(i, place);
        }
    }
}

// Waits so that the cards moving up get a head start. The view is held weakly across the wait, and
// the third card is read only afterwards, because a payment or a rotation may have changed the
// stack meanwhile.
engine::Routine TreasureHuntPopup::NewCardIn(engine::Weak<TreasureHuntCardView> view, int slot) {
    co_await engine::WaitSeconds(newCardInAnimationDelay);
    TreasureHuntHandler* hunt = TreasureHuntHandler::Instance();
    TreasureHuntCardView* card = view.Get();
    if (hunt == nullptr || card == nullptr) co_return;
    std::optional<TreasureHuntCardPlayerData> third = hunt->GetThirdCardData();
    if (!third) co_return;
    card->hierarchyCount = 2;
    // Position 2 below the top is the third card, so the key matches the data read just above.
    card->SetCardData(*third, KeyAt(2));
    if (static_cast<std::size_t>(slot) < cardPositions.size() &&
        cardPositions[static_cast<std::size_t>(slot)].Get())
        card->PlaceAt(*cardPositions[static_cast<std::size_t>(slot)].Get());
    card->PlayCardInAnimation();
}

}  // namespace game
