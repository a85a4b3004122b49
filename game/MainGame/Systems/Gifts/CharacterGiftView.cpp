/*
 * Draws the waiting gifts from the wallet's handler and turns a tap into a board placement. The
 * view keeps no gift list of its own: each refresh reads the count from the handler, which
 * Initialize looks up, so before that call SetView hides the box and a tap does nothing. A tap
 * asks the board, and the answer arrives in BoardItemAddResponse, which removes the gift only on
 * success and then redraws count, stack and pictures. The box is shown and hidden through
 * SetActive, which also resizes the order strip.
 */
#include "game/MainGame/Systems/Gifts/CharacterGiftView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/MainGame/FX/CoreAnimationManager.h"
#include "game/MainGame/FX/ItemSpawnAnimation.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Nudge/NudgeHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/CharacterDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "game/MainGame/UIManagement/StackHandler.h"

namespace game {

void CharacterGiftView::OnEnable() {
    Listen();
}

// Called from both OnEnable and Initialize; an active subscription ends the second call early, so
// one tap cannot place two gifts.
void CharacterGiftView::Listen() {
    engine::Button* button = _giftButton.Get();
    if (button == nullptr || click_.Active()) return;
    // The callback holds a weak reference, so a click after the view is gone finds null and does
    // nothing.
    click_ = button->onClick.Add([weak = engine::Weak<CharacterGiftView>(this)] {
        if (CharacterGiftView* box = weak.Get()) box->OnGiftButtonClick();
    });
}

void CharacterGiftView::OnDisable() {
    click_ = {};
}

CharacterDataHandler* CharacterGiftView::Gifts() {
    return characterDataHandler.Get();
}

void CharacterGiftView::Initialize() {
    Listen();  // the button may have been given after this view woke
    DataManager* wallet = DataManager::Instance();
    characterDataHandler = wallet != nullptr ? wallet->GetDataHandler<CharacterDataHandler>() : nullptr;
    CharacterDataHandler* gifts = Gifts();
    // Gifts may wait while this view's own object is inactive; the box then stays hidden and no
    // nudge coroutine starts.
    bool shown = gifts != nullptr && gifts->IsGiftAvailable() && gameObject().activeInHierarchy();
    SetActive(shown);
    if (!shown) return;
    std::string top = gifts->GetLastGiftRewardId();
    SetGiftCount();
    SetStack(gifts->GetGiftCount());
    SetPictures(top, gifts->GetGiftCount());
    TryActivateNudge(top);
}

void CharacterGiftView::TryActivateNudge(const std::string& top) {
    StartCoroutine(ActivateNudgeWhenSettled(top));
}

// top is taken by value because the coroutine outlives its caller: Initialize passes a local
// string that is gone once it returns.
engine::Routine CharacterGiftView::ActivateNudgeWhenSettled(std::string top) {
    // The box is built while the board's entry screen still stands: its hint waits until only the
    // board's own screen is on the back stack (or gives up after a few seconds).
    engine::WaitUntil settled([start = engine::Time::TimeSinceStart()] {
        StackHandler* stack = StackHandler::Instance();
        return stack == nullptr || stack->StackCount() <= 1 ||
               engine::Time::TimeSinceStart() - start > kNudgeSettleSeconds;
    });
    co_await settled;
    NudgeHandler* nudges = NudgeHandler::Instance();
    StackHandler* stack = StackHandler::Instance();
    // The wait also ends by timeout, so the stack is checked again; a second screen still standing
    // means no hint.
    if (nudges == nullptr || (stack != nullptr && stack->StackCount() > 1)) co_return;
    TutorialManager* tutorials = TutorialManager::Instance();
    // The wardrobe gets its hint at a low level or during a tutorial too, as long as its own
    // tutorial is not completed. Other gifts need quietBoard: no tutorial running and a level
    // above 2, so level 2 itself gets none.
    const bool upgradeAhead = top == kWardrobeGift && tutorials != nullptr &&
                              !tutorials->IsTutorialCompleted(TutorialType::SecondSourceUpgrade);
    const bool quietBoard =
        (tutorials == nullptr || !tutorials->IsAnyTutorialActive()) && DataManager::ExperienceLevel() > 2;
    if (upgradeAhead || quietBoard) nudges->ActivateNudge(NudgeTarget().gameObject(), false, false);
}

void CharacterGiftView::SetView() {
    CharacterDataHandler* gifts = Gifts();
    if (gifts == nullptr || !gifts->IsGiftAvailable()) {
        SetActive(false);
        return;
    }
    SetActive(true);
    SetPictures(gifts->GetLastGiftRewardId(), gifts->GetGiftCount());
    SetGiftCount();
}

// The gift must already be in the handler: the count and the number of cards come from there, and
// rewardName supplies only the picture.
void CharacterGiftView::SetLatestGiftReward(const std::string& rewardName) {
    CharacterDataHandler* gifts = Gifts();
    if (gifts == nullptr || !gifts->IsGiftAvailable()) return;
    SetGiftCount();
    SetActive(true);
    PopFirstCard();
    SetStack(gifts->GetGiftCount());
    SetPictures(rewardName, gifts->GetGiftCount());
}

void CharacterGiftView::SetActive(bool value) {
    engine::GameObject* box = coreLayoutElement.Get();
    if (box != nullptr && box->activeSelf() != value) box->SetActive(value);
    if (engine::RectTransform* strip = orderStrip.Get()) {
        // Saved before the anchor moves and written back after, so the margins stay the same and
        // only the right anchor changes, by default between 0.98 and 0.83.
        const engine::Vector2 offsetMin = strip->offsetMin(), offsetMax = strip->offsetMax();
        // Follows the box's real state rather than value, so without a box the strip takes the
        // full width even for SetActive(true).
        const float right = box != nullptr && box->activeSelf() ? stripRightBesideBox : stripRightAlone;
        strip->SetAnchorMax({right, strip->anchorMax().y});
        strip->SetOffsetMin(offsetMin);
        strip->SetOffsetMax(offsetMax);
    }
}

// The flag is kept beside the button's own because OnGiftButtonClick tests it too: a direct call
// is refused while locked, and the lock holds without a button.
void CharacterGiftView::SetInteractable(bool value) {
    interactable_ = value;
    if (engine::Button* button = _giftButton.Get()) button->interactable = value;
}

void CharacterGiftView::SetGiftCount() {
    if (engine::Text* count = _giftCountText.Get()) count->SetText(std::to_string(GetGiftCount()));
}

int CharacterGiftView::GetGiftCount() const {
    CharacterDataHandler* gifts = characterDataHandler.Get();
    return gifts == nullptr ? 0 : gifts->GetGiftCount();
}

bool CharacterGiftView::IsShown() const {
    engine::GameObject* box = coreLayoutElement.Get();
    return box != nullptr && box->activeInHierarchy();
}

engine::Transform& CharacterGiftView::NudgeTarget() {
    RewardStackCard* first = FirstCard();
    return first != nullptr ? first->transform() : transform();
}

RewardStackCard* CharacterGiftView::FirstCard() const {
    return _rewardStackCards.empty() ? nullptr : _rewardStackCards.front().Get();
}

void CharacterGiftView::SetStack(int count) {
    // The smaller bound keeps the index inside the card list. With three cards, two gifts show
    // cards 0 and 1 and hide card 2, while five gifts show all three.
    int limit = std::min(maxShowLimit, static_cast<int>(_rewardStackCards.size()));
    for (int i = 0; i < limit; ++i) {
        if (RewardStackCard* card = _rewardStackCards[i].Get()) card->gameObject().SetActive(i < count);
    }
}

void CharacterGiftView::SetPictures(const std::string& rewardName, int count) {
    int limit = std::min(maxShowLimit, static_cast<int>(_rewardStackCards.size()));
    for (int i = 0; i < limit; ++i) {
        RewardStackCard* card = _rewardStackCards[i].Get();
        if (card == nullptr) continue;
        // Each card within count gets the same picture, that of rewardName, whatever gifts lie
        // below the top one.
        if (i < count)
            card->SetImage(rewardName);
        else
            card->ResetImage();
    }
}

void CharacterGiftView::PopFirstCard() {
    RewardStackCard* first = FirstCard();
    ItemSpawnAnimation* pop = CoreAnimationManager::Spawn();
    if (first != nullptr && pop != nullptr) pop->PlayItemSpawnAnimation(first->transform(), {}, false);
}

void CharacterGiftView::OnGiftButtonClick() {
    CharacterDataHandler* gifts = Gifts();
    BoardManager* board = BoardManager::Instance();
    if (gifts == nullptr || board == nullptr || !gifts->IsGiftAvailable() || !interactable_) return;
    std::string itemId = gifts->GetLastGiftRewardId();
    // The board answers at once, before it spawns the gift.
    board->PlaceItemCharacterToBoard(
        itemId,
        [weak = engine::Weak<CharacterGiftView>(this)](bool placed) {
            if (CharacterGiftView* box = weak.Get()) box->BoardItemAddResponse(placed);
        },
        true);
    // The click sounds on a full board too; taps turned away by the checks above are silent.
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

void CharacterGiftView::BoardItemAddResponse(bool canAddItemToBoard) {
    CharacterDataHandler* gifts = Gifts();
    if (gifts == nullptr) return;
    // Read before RemoveGiftReward, after which the handler's last id is another gift's or none;
    // the tutorial check at the end needs the placed one.
    std::string placed = gifts->GetLastGiftRewardId();
    if (!canAddItemToBoard) {
        engine::Vector3 at =
            FirstCard() != nullptr ? FirstCard()->transform().position() : transform().position();
        // The board-full picture shakes the board as well.
        if (ToastMessageHandler* toasts = ToastMessageHandler::Instance())
            toasts->PlayImageToastMessageAnimation(MessageType::GridFull, at);
        return;
    }
    // Reached only after a placement, so on a full board the hint stays along with the gift.
    if (NudgeHandler* nudges = NudgeHandler::Instance()) nudges->DeactivateNudge();
    gifts->RemoveGiftReward();
    if (gifts->IsGiftAvailable()) {
        SetGiftCount();
        SetStack(gifts->GetGiftCount());
        SetPictures(gifts->GetLastGiftRewardId(), gifts->GetGiftCount());
        // Played after the redraw, so the card pops with the next gift's picture.
        PopFirstCard();
    } else {
        SetActive(false);
    }
    if (placed == kWardrobeGift) {
        if (TutorialManager* tutorials = TutorialManager::Instance())
            tutorials->ActivateTutorial(TutorialType::SecondSourceUpgrade);
    }
}

}  // namespace game
