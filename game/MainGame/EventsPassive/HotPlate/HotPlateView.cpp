/*
 * Drives one showing of the plate screen and carries out the manager's requests on it. ShowView
 * ends the previous game, numbers the plates and lays out round 1; each OnStartRound call then
 * refills hotPlateList, and input, reveals and wobbles work from that list. Lookups by plate id go
 * through allHotPlateList instead, so a plate already taken out of play can still be found, for
 * instance as the start of a reward flight. Slow steps run as coroutines, tweens or plate
 * animations and report their end through the callback they were given.
 */
#include "game/MainGame/EventsPassive/HotPlate/HotPlateView.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateExitAndClaimView.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateStartView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void HotPlateView::ShowView() {
    HotPlateManager* game = HotPlateManager::Instance();
    if (game != nullptr) {
        game->EndGame();  // a new showing never carries an old game on
        // Back to 1 to match the round number passed to OnStartRound below.
        game->hotPlateCurrentData.roundNumber = 1;
    }
    if (RewardsHolder* row = rewardsHolder.Get()) row->Reset();
    OnStartHotPlate();
    // Round 1's plates wait under the start view, not yet in play.
    if (game != nullptr)
        if (const HotPlateRoundData* first = game->CurrentRoundData()) OnStartRound(*first, 1);
    // Has to follow OnStartRound: SetAllPlateInteractable walks hotPlateList, which that call has
    // just refilled. Run earlier, it would reach the plates of the previous showing's list.
    SetAllPlateInteractable(false);
    SetExitAndClaimInteractable(false);
    BaseView::ShowView();
    if (HotPlateStartView* start = GameplayUIManager::TryGetView<HotPlateStartView>()) start->ShowView();
    SetActiveRoundHolder(true);
    SetActiveRewardHolder(true);
    // The wobble loop has no end of its own, so an earlier one is stopped first; otherwise two
    // showings in a row without a HideView would leave two loops running.
    wobble_.Stop();
    wobble_ = StartCoroutine(IdleWobble());
}

void HotPlateView::HideView(std::function<void()> onHidden) {
    wobble_.Stop();
    // Comes before the base class receives onHidden, so whatever continues from that callback
    // finds the game already ended.
    if (HotPlateManager* game = HotPlateManager::Instance()) game->EndGame();
    if (HotPlateStartView* start = GameplayUIManager::TryGetView<HotPlateStartView>()) start->HideGemTopBar();
    BaseView::HideView(std::move(onHidden));
}

void HotPlateView::OnClickClaimAndExitButton() {
    if (HotPlateExitAndClaimView* claim = GameplayUIManager::TryGetView<HotPlateExitAndClaimView>())
        claim->ShowView();
}

void HotPlateView::SetActiveRewardHolder(bool isActive) {
    if (engine::GameObject* scroll = rewardsScrollView.Get()) scroll->SetActive(isActive);
    if (RewardsHolder* row = rewardsHolder.Get()) row->gameObject().SetActive(isActive);
}

void HotPlateView::SetActiveRoundHolder(bool isActive) {
    RoundsNumberHolder* bar = roundsNumberHolder.Get();
    if (bar == nullptr) return;
    if (isActive) {
        bar->ShowHolder();
    } else {
        bar->HideHolder();
    }
}

void HotPlateView::SetRound(int round) {
    if (RoundsNumberHolder* bar = roundsNumberHolder.Get()) bar->SetCurrentRound(round);
}

const HotPlateSprites& HotPlateView::SpritesFor(HotPlateRoundType type) const {
    const bool golden = type == HotPlateRoundType::Jackpot || type == HotPlateRoundType::Final;
    return golden ? goldenSprites : silverSprites;
}

// ---- plates ------------------------------------------------------------------

void HotPlateView::OnStartHotPlate() {
    // The position in the list becomes the number given to Init: five plates get 0 to 4. An empty
    // slot is skipped but still uses up its number.
    for (std::size_t i = 0; i < allHotPlateList.size(); ++i)
        if (HotPlate* plate = allHotPlateList[i].Get()) plate->Init(static_cast<int>(i));
}

// Puts the first count plates of the layout order in play and switches the others off.
// hotPlateList is rebuilt from nothing, so plates that RemoveHotplate dropped in an earlier round
// come back here.
void HotPlateView::OnStartRound(const HotPlateRoundData& round, int roundNumber) {
    hotPlateList.clear();
    const bool golden = round.hotPlateRoundType == HotPlateRoundType::Jackpot ||
                        round.hotPlateRoundType == HotPlateRoundType::Final;
    // A round asking for more plates than were built is cut to what exists: 7 asked with 5 built
    // gives 5.
    const int count = std::min(round.plateCount, static_cast<int>(allHotPlateList.size()));
    for (int i = 0; i < static_cast<int>(allHotPlateList.size()); ++i) {
        HotPlate* plate = allHotPlateList[static_cast<std::size_t>(i)].Get();
        if (plate == nullptr) continue;
        if (i >= count) {
            plate->gameObject().SetActive(false);
            continue;
        }
        plate->SetPlate(SpritesFor(round.hotPlateRoundType));
        plate->SetGoldenGlowActive(golden);
        plate->gameObject().SetActive(true);
        hotPlateList.emplace_back(plate);
    }
    // Counts the plates left out of play. With five plates, three on top and two below, a round of
    // 4 leaves one out and the bottom row stays, while a round of 3 leaves two out and the row
    // goes.
    if (engine::GameObject* bottom = bottomPlateContainer.Get())
        bottom->SetActive(static_cast<int>(allHotPlateList.size()) - count < 2);
    SetRound(roundNumber);
}

// Reaches only the plates in play. One dropped by RemoveHotplate keeps its blocked state when the
// others are switched on again.
void HotPlateView::SetAllPlateInteractable(bool on) {
    for (const engine::Weak<HotPlate>& entry : hotPlateList)
        if (HotPlate* plate = entry.Get()) plate->SetPlateInteractable(on);
}

void HotPlateView::SetExitAndClaimInteractable(bool on) {
    if (engine::Button* button = exitAndClaimButton.Get()) button->interactable = on;
}

// Sets what lies under each listed plate. Fish wins if an entry carries both a fish and a reward;
// an entry with neither leaves its plate as it was, and an unknown plate id is skipped.
void HotPlateView::ShowPlates(const std::vector<HotPlateContent>& contents) {
    for (const HotPlateContent& content : contents) {
        HotPlate* plate = GetHotPlateFromPlateId(content.plateId);
        if (plate == nullptr) continue;
        if (content.fish) {
            plate->SetFish(fishSprite);
        } else if (content.reward) {
            plate->SetReward(*content.reward);
        }
    }
}

// Searches every plate, in play or not, and returns null when no live plate has the id, so callers
// have to check the result.
HotPlate* HotPlateView::GetHotPlateFromPlateId(int plateId) const {
    for (const engine::Weak<HotPlate>& entry : allHotPlateList)
        if (HotPlate* plate = entry.Get(); plate != nullptr && plate->plateId == plateId) return plate;
    return nullptr;
}

void HotPlateView::OpenPlate(int plateId, std::function<void()> onOpen) {
    HotPlate* plate = GetHotPlateFromPlateId(plateId);
    if (plate == nullptr) {
        // With no plate to animate, the callback runs at once, so a caller waiting for it still
        // moves on.
        if (onOpen) onOpen();
        return;
    }
    plate->OpenPlate(std::move(onOpen));
}

// Opens all plates in play except the picked one, at the same time, and runs onAllOpen once, after
// the last of them reports open. If there are no others it runs straight away.
void HotPlateView::RevealOtherPlates(int pickedPlateId, std::function<void()> onAllOpen) {
    std::vector<HotPlate*> others;
    for (const engine::Weak<HotPlate>& entry : hotPlateList)
        if (HotPlate* plate = entry.Get(); plate != nullptr && plate->plateId != pickedPlateId)
            others.push_back(plate);
    if (others.empty()) {
        if (onAllOpen) onAllOpen();
        return;
    }
    // The countdown is shared by all the plate callbacks and set to the full number before the
    // first plate opens, so it can't reach zero early even if a plate reports back immediately.
    // With five plates in play and one picked it starts at 4, and the fourth report runs the
    // callback.
    auto left = std::make_shared<int>(static_cast<int>(others.size()));
    auto done = std::make_shared<std::function<void()>>(std::move(onAllOpen));
    for (HotPlate* plate : others)
        plate->OpenPlate([left, done] {
            if (--*left == 0 && *done) (*done)();
        });
}

void HotPlateView::RemoveHotplate(int plateId) {
    // Entries whose plate no longer exists are dropped along with the one asked for.
    hotPlateList.erase(std::remove_if(hotPlateList.begin(), hotPlateList.end(),
                                      [plateId](const engine::Weak<HotPlate>& entry) {
                                          return entry.Get() == nullptr || entry.Get()->plateId == plateId;
                                      }),
                       hotPlateList.end());
    // Blocked explicitly, because the plate has just left the list that SetAllPlateInteractable
    // works on.
    if (HotPlate* plate = GetHotPlateFromPlateId(plateId)) plate->SetPlateInteractable(false);
}

void HotPlateView::CloseAllPlates(std::function<void()> onClosed) {
    // A first pass finds the last live plate, since the final slot of the list may be empty and
    // the callback must go to a plate that exists.
    HotPlate* last = nullptr;
    for (const engine::Weak<HotPlate>& entry : allHotPlateList)
        if (HotPlate* plate = entry.Get()) last = plate;
    // onClosed is moved only in the branch for the last plate; the others get an empty callback,
    // so it is handed over exactly once.
    for (const engine::Weak<HotPlate>& entry : allHotPlateList)
        if (HotPlate* plate = entry.Get()) plate->ClosePlate(plate == last ? std::move(onClosed) : nullptr);
}

void HotPlateView::PlatesInOutAnimation(std::function<void()> onPlatesOutComplete) {
    engine::GameObject* plates = _platesRoot.Get();
    if (plates == nullptr) {
        if (onPlatesOutComplete) onPlatesOutComplete();
        return;
    }
    engine::Transform& moved = plates->transform();
    // Drops a scale tween still running from an earlier call, which would otherwise pull against
    // the new one.
    engine::Tweens::Kill(&moved);
    engine::Tweens::Scale(moved, 0.0f, kPlatesOutSeconds).SetEase(engine::Ease::InBack);
    engine::Weak<HotPlateView> weak(this);
    // Timed to the end of the shrink: the callback runs when the plates are at scale 0 and just
    // starting to grow back, so a caller can change them while they can't be seen. A full cycle
    // takes 0.35 s out and 0.35 s in.
    engine::Tweens::DelayedCall(kPlatesOutSeconds, [weak, done = std::move(onPlatesOutComplete)] {
        HotPlateView* view = weak.Get();
        if (view == nullptr) return;
        if (engine::GameObject* shown = view->_platesRoot.Get())
            engine::Tweens::Scale(shown->transform(), 1.0f, kPlatesOutSeconds).SetEase(engine::Ease::OutBack);
        if (done) done();
    });
}

// ---- reward flights ----------------------------------------------------------

void HotPlateView::AddExistingReward(int plateId, int index, const RewardData& reward,
                                     std::function<void()> onComplete) {
    StartCoroutine(FlyToExisting(plateId, index, reward, std::move(onComplete)));
}

void HotPlateView::AddNewReward(int plateId, int index, const RewardData& reward,
                                std::function<void()> onComplete) {
    StartCoroutine(FlyToNew(plateId, index, reward, std::move(onComplete)));
}

// Scrolls the row to the entry, waits for the scroll, then flies the reward to it; the quantity is
// added only on landing. The reward is taken by value because the coroutine runs on after the
// caller's reference may have gone.
engine::Routine HotPlateView::FlyToExisting(int plateId, int index, RewardData reward,
                                            std::function<void()> onComplete) {
    RewardsHolder* row = rewardsHolder.Get();
    if (ScrollRectEnsureVisible* mover = _rewardScrollReactMover.Get(); mover != nullptr && row != nullptr)
        if (engine::Transform* entry = row->GetExstingRewardPos(index))
            if (auto* rect = entry->gameObject().GetComponent<engine::RectTransform>())
                mover->CenterOnItem(*rect, kScrollSeconds);
    co_await engine::WaitSeconds(kScrollSeconds);
    // Looked up again after the wait, during which any of these objects may have been destroyed.
    // The target is also read only now because the scroll has moved it.
    row = rewardsHolder.Get();
    HotPlate* plate = GetHotPlateFromPlateId(plateId);
    RewardAnimationView* flight = rewardAnimationView.Get();
    engine::Transform* target = row != nullptr ? row->GetExstingRewardPos(index) : nullptr;
    // Holds the view weakly, so a landing after the view is gone skips the row but still runs the
    // callback.
    auto land = [weak = engine::Weak<HotPlateView>(this), index, reward, done = std::move(onComplete)] {
        if (HotPlateView* view = weak.Get())
            if (RewardsHolder* shown = view->rewardsHolder.Get())
                shown->AddRewardQuantityToExistingReward(index, reward);
        if (done) done();
    };
    // Without a flight view or a target entry the animation is skipped, but the quantity is still
    // added and the callback still runs.
    if (flight == nullptr || target == nullptr) {
        land();
        co_return;
    }
    flight->PlayRewardCollectAnimation(reward, plate != nullptr ? plate->GetRewardImageTransform() : nullptr,
                                       target->position(), std::move(land));
}

engine::Routine HotPlateView::FlyToNew(int plateId, int index, RewardData reward,
                                       std::function<void()> onComplete) {
    RewardsHolder* row = rewardsHolder.Get();
    // -1 means there is no position to scroll to. The wait below runs all the same, so the timing
    // doesn't depend on it.
    const float at = row != nullptr ? row->GetNewRewardNormalizedPos(index) : -1.0f;
    if (ScrollRectEnsureVisible* mover = _rewardScrollReactMover.Get(); mover != nullptr && at != -1.0f)
        mover->MoveToNormalizedPosition({at, 0.5f}, kScrollSeconds);
    co_await engine::WaitSeconds(kScrollSeconds);
    row = rewardsHolder.Get();
    HotPlate* plate = GetHotPlateFromPlateId(plateId);
    RewardAnimationView* flight = rewardAnimationView.Get();
    auto land = [weak = engine::Weak<HotPlateView>(this), index, reward, done = std::move(onComplete)] {
        if (HotPlateView* view = weak.Get())
            if (RewardsHolder* shown = view->rewardsHolder.Get()) shown->AddNewReward(index, reward);
        if (done) done();
    };
    if (flight == nullptr || row == nullptr) {
        land();
        co_return;
    }
    // The end position is asked for while the reward isn't in the row yet; land adds the entry
    // when the flight arrives.
    flight->PlayRewardCollectAnimation(reward, plate != nullptr ? plate->GetRewardImageTransform() : nullptr,
                                       row->GetNewRewardEndPos(index), std::move(land));
}

// ---- idle wobble -------------------------------------------------------------

engine::Routine HotPlateView::IdleWobble() {
    co_await engine::WaitSeconds(kWobbleStartSeconds);
    while (true) {
        // Between rounds the list can be empty, and picking from it would index out of range, so
        // the loop checks again each frame.
        while (hotPlateList.empty())
            co_await engine::NextFrame();
        const int pick = engine::Random::Range(0, static_cast<int>(hotPlateList.size()));
        // Kept as a weak reference, not an index, because the list may shrink or be rebuilt during
        // the wait. Whether the plate is still covered is checked after the wait for the same
        // reason.
        engine::Weak<HotPlate> plate = hotPlateList[static_cast<std::size_t>(pick)];
        co_await engine::WaitSeconds(engine::Random::Range(1.5f, 3.5f));
        if (HotPlate* shown = plate.Get(); shown != nullptr && shown->IsCovered()) shown->PlayWobble();
        // Together with the random wait this puts 2.5 to 4.5 seconds between one pick and the
        // next.
        co_await engine::WaitSeconds(1.0);
    }
}

}  // namespace game
