/*
 * Runs the Hot Plate game from its entry on the home screen to the payout. A start method resets
 * the game data and lays out round one; a pick then goes through OnPlateClick, OnPlateOpen,
 * OnRevealedAllPlates, GiveReward and StartNextRound, with the view's animations calling the next
 * step when they end. A fish stops that chain at the game-over view until a revive resumes the
 * same round or the game ends. Rewards gather in the current data and reach the wallet only
 * through ClaimReward. The game number is raised at each start and end, so that callbacks left
 * over from an earlier game do nothing.
 */
#include "game/MainGame/EventsPassive/HotPlate/HotPlateManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "game/MainGame/Ad/AdController.h"
#include "game/MainGame/Ad/AdManager.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateButton.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateGameOverView.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateView.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/IAPOffers/OfferPopupOpener.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

constexpr const char* kRewardsTitle = "Rewards";

// The round types in which a fish is always shown under one of the plates on the first pick, even
// when the player does not hit it.
bool IsOrdinary(HotPlateRoundType type) {
    return type == HotPlateRoundType::Normal || type == HotPlateRoundType::Safe;
}

}  // namespace

HotPlateButton* HotPlateManager::Button() {
    HomePanel* home = GameplayUIManager::TryGetView<HomePanel>();
    return home != nullptr ? home->gameObject().GetComponentInChildren<HotPlateButton>(true) : nullptr;
}

HotPlateView* HotPlateManager::View() {
    return GameplayUIManager::TryGetView<HotPlateView>();
}

HotPlateGameOverView* HotPlateManager::GameOverView() {
    return GameplayUIManager::TryGetView<HotPlateGameOverView>();
}

// ---- entry and the saved free moment ------------------------------------------

void HotPlateManager::OnLevelChange(int level) {
    // Tests for equality, so Init runs on reaching the unlock level and not again at each level
    // after it.
    if (hotPlateDataSO != nullptr && hotPlateDataSO->isEnable && level == hotPlateDataSO->unlockAtLevel)
        Init();
}

bool HotPlateManager::IsEventAvailable() const {
    return hotPlateDataSO != nullptr && hotPlateDataSO->isEnable &&
           DataManager::ExperienceLevel() >= hotPlateDataSO->unlockAtLevel;
}

void HotPlateManager::OnDestroy() {
    // Only the registered instance removes the handler; a duplicate being destroyed must not take
    // it away from the one in use.
    if (IsRegisteredInstance()) AdManager::DeregisterPendingEffect(kAdReviveFeature);
    Manager<HotPlateManager>::OnDestroy();
}

void HotPlateManager::ApplyKeptAdRevive(const std::string&) {
    engine::Log::Info(
        "HotPlateManager: the game a revive ad was watched for ended with the last run; "
        "the ad counts, nothing is revived");
    if (AdController* caps = AdController::Instance()) caps->OnAdWatched(AdLocation::HotPlate);
}

void HotPlateManager::Init() {
    engine::Log::Info("HotPlateManager.Init()");
    // Registered before the availability check, so an ad kept from the last run can still be
    // counted when the event is switched off or locked.
    AdManager::RegisterPendingEffect(kAdReviveFeature, &HotPlateManager::ApplyKeptAdRevive);
    HotPlateButton* button = Button();
    if (!IsEventAvailable()) {
        if (button != nullptr) button->HideButton();
        return;
    }
    LoadData();
    if (button != nullptr) {
        button->ShowButton();
        button->Init();
    }
    if (!IsFreeHotPlateAvailable()) return;
    // The opener may run this later, so the free game and the view's state are tested again at
    // that moment instead of relying on the check above.
    OfferPopupOpener::OpenWhenHomeIsUp([] {
        HotPlateManager* game = HotPlateManager::Instance();
        HotPlateView* view = View();
        if (game != nullptr && view != nullptr && !view->IsActive() && game->IsFreeHotPlateAvailable())
            view->ShowViewInQueue();
    });
}

// With no stored record the free time is set to now and saved, which makes the first game free as
// soon as the clock moves past that instant. The reward table is also chosen here and kept as a
// pointer into the data asset, so a condition that changes later has no effect until the next
// load.
void HotPlateManager::LoadData() {
    GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance();
    std::optional<HotPlateSavedData> stored = saves != nullptr ? saves->GetHotPlateSavedData() : std::nullopt;
    if (stored) {
        savedData_ = *stored;
    } else {
        savedData_.nextFreeHotPlateAvailableTime = CustomTime::Now();
        SaveData();
    }
    currentHotPlateRewardSetDataSO_ =
        hotPlateDataSO != nullptr ? &hotPlateDataSO->GetCurrantEventGoalData() : nullptr;
    loaded_ = true;
}

void HotPlateManager::SaveData() {
    if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance())
        saves->SaveHotPlateSavedData(savedData_);
}

bool HotPlateManager::IsFreeHotPlateAvailable() const {
    // False until LoadData has run, so an unread save is not mistaken for a free game.
    return loaded_ && savedData_.nextFreeHotPlateAvailableTime < CustomTime::Now();
}

engine::DateTime HotPlateManager::TodayResetTime() const {
    const int hour = hotPlateDataSO != nullptr ? hotPlateDataSO->hotplateDayResetHour : 0;
    return CustomTime::Now().Date().AddHours(hour);
}

engine::DateTime HotPlateManager::NextDayResetTime() const {
    return TodayResetTime().AddDays(1);
}

// Gives the next daily reset after now. With a reset hour of 5, a call at 03:00 gives today 05:00,
// while a call at 05:00 or later gives tomorrow 05:00.
engine::DateTime HotPlateManager::GetNextFreeHotPlateAvailableTime() const {
    const int hour = hotPlateDataSO != nullptr ? hotPlateDataSO->hotplateDayResetHour : 0;
    return CustomTime::Now().Hour() < hour ? TodayResetTime() : NextDayResetTime();
}

int HotPlateManager::GetTicketPrice() const {
    return hotPlateDataSO != nullptr ? hotPlateDataSO->replayTicketPrice : 0;
}

int HotPlateManager::GetGemPrice() const {
    return hotPlateDataSO != nullptr ? hotPlateDataSO->replayGemPrice : 0;
}

// ---- starting a game -----------------------------------------------------------

void HotPlateManager::StartNewFreeHotPlateGame() {
    if (hotPlateDataSO == nullptr) return;
    // The next free time is moved on and saved before play begins, so leaving in the middle of the
    // game does not bring the free game back.
    savedData_.nextFreeHotPlateAvailableTime = GetNextFreeHotPlateAvailableTime();
    SaveData();
    if (HotPlateButton* button = Button()) button->Init();
    StartGame(0, hotPlateDataSO->GetRandomFishCount());
}

// Takes no ticket itself. The safe rounds are subtracted from the starting fish counter as well: a
// draw of 5 with 2 safe rounds starts at 3. The result may be 0 or less, which rules out the fish
// until the counter has climbed above 0.
void HotPlateManager::StartNewHotPlateUsingTicket() {
    if (hotPlateDataSO == nullptr) return;
    const int safe = hotPlateDataSO->numberOfSafeRoundsWhenPurchasedUsingTicket;
    StartGame(safe, hotPlateDataSO->GetRandomFishCount() - safe);
}

// Works like the ticket start with its own number of safe rounds, and likewise charges nothing
// here.
void HotPlateManager::StartNewHotPlateUsingGem() {
    if (hotPlateDataSO == nullptr) return;
    const int safe = hotPlateDataSO->numberOfSafeRoundsWhenPurchasedUsingGem;
    StartGame(safe, hotPlateDataSO->GetRandomFishCount() - safe);
}

// Clears the state of the previous game, including its uncollected rewards. The new game number
// must be set before the view is told and the round laid out, since callbacks made from then on
// capture it.
void HotPlateManager::StartGame(int safeRounds, int fishCount) {
    if (!loaded_) LoadData();
    hotPlateCurrentData = HotPlateCurrentData{};
    hotPlateCurrentData.safeRoundCount = safeRounds;
    hotPlateCurrentData.fishCount = fishCount;
    gemReviveUsed = adReviveUsed = isFishRevealInThisRound = false;
    canGiveFishInCurrentRound = false;
    clickPlateReward.reset();
    currentRoundRewardDataList.clear();
    ++game_;
    playing_ = true;
    picking_ = false;
    if (HotPlateView* view = View()) view->OnStartHotPlate();
    LayOutRound();
}

// Plates are numbered from 0 to plateCount - 1. If the round has no data the list stays empty, and
// OnPlateClick then refuses each tap.
void HotPlateManager::LayOutRound() {
    const HotPlateRoundData* round = CurrentRoundData();
    platesInPlay_.clear();
    if (round == nullptr) {
        engine::Log::Error("HotPlateManager: no round " + std::to_string(hotPlateCurrentData.roundNumber));
        return;
    }
    for (int id = 0; id < round->plateCount; ++id)
        platesInPlay_.push_back(id);
    if (HotPlateView* view = View()) view->OnStartRound(*round, hotPlateCurrentData.roundNumber);
    SetPlayable(true);
}

void HotPlateManager::SetPlayable(bool on) {
    HotPlateView* view = View();
    if (view == nullptr) return;
    view->SetAllPlateInteractable(on);
    // Nothing to claim before a round has been won.
    view->SetExitAndClaimInteractable(on && hotPlateCurrentData.roundNumber > 1);
}

const HotPlateRoundData* HotPlateManager::CurrentRoundData() const {
    return hotPlateDataSO != nullptr ? hotPlateDataSO->GetHotPlateRoundData(hotPlateCurrentData.roundNumber)
                                     : nullptr;
}

// ---- a pick ---------------------------------------------------------------------

std::vector<RewardData> HotPlateManager::GetRewardDataList() const {
    const HotPlateRoundData* round = CurrentRoundData();
    if (round == nullptr || currentHotPlateRewardSetDataSO_ == nullptr) return {};
    return currentHotPlateRewardSetDataSO_->GetRewardDatas(round->hotPlateRoundType,
                                                           hotPlateCurrentData.roundNumber);
}

// Reaching the maximum makes the fish certain in a normal round that is not among the safe ones.
bool HotPlateManager::IsFishCountReached() const {
    return hotPlateDataSO != nullptr && hotPlateCurrentData.fishCount >= hotPlateDataSO->maxFishCount;
}

// The roll is a whole number from 0 to 99 and the comparison is strict, so a probability of 25 is
// met by 0 to 24, exactly 25 cases in 100.
bool HotPlateManager::CheckForFishProbability() const {
    const HotPlateRoundData* round = CurrentRoundData();
    return round != nullptr && round->fishProbability > static_cast<float>(engine::Random::Range(0, 100));
}

// The order of the tests sets their priority: safe rounds, a counter at 0 or below and round types
// other than Normal each rule the fish out before the maximum can force it. With 2 safe rounds,
// rounds 1 and 2 return false even at the maximum counter. The random roll comes last and decides
// only the cases in between.
bool HotPlateManager::CanGiveFish() const {
    const HotPlateCurrentData& game = hotPlateCurrentData;
    if (game.safeRoundCount >= game.roundNumber) return false;
    if (game.fishCount <= 0) return false;
    const HotPlateRoundData* round = CurrentRoundData();
    if (round == nullptr || round->hotPlateRoundType != HotPlateRoundType::Normal) return false;
    if (IsFishCountReached()) return true;
    return CheckForFishProbability();
}

// Picks evenly among the plates that were not clicked. If the first draw hits the clicked plate,
// it is shifted by 1 to count - 1 places, which cannot lead back to it: with 4 plates, clicked
// index 2 and a shift of 3, (2 + 3) % 4 gives index 1.
int HotPlateManager::OtherPlateForFish() const {
    const int count = static_cast<int>(platesInPlay_.size());
    if (count < 2) return clickedPlateId;
    int p = engine::Random::Range(0, count);
    if (platesInPlay_[static_cast<std::size_t>(p)] == clickedPlateId)
        p = (p + engine::Random::Range(1, count)) % count;
    return platesInPlay_[static_cast<std::size_t>(p)];
}

// Deals contents in plate order: the fish to its plate, the drawn reward to the clicked one, and
// the undrawn rewards to the rest. If those run out, the remaining plates get neither reward nor
// fish.
std::vector<HotPlateContent> HotPlateManager::FillPlates(std::optional<int> fishPlateId) const {
    std::vector<HotPlateContent> contents;
    std::size_t next = 0;
    for (int id : platesInPlay_) {
        HotPlateContent content;
        content.plateId = id;
        if (fishPlateId && id == *fishPlateId) {
            content.fish = true;
        } else if (id == clickedPlateId) {
            content.reward = clickPlateReward;
        } else if (next < currentRoundRewardDataList.size()) {
            content.reward = currentRoundRewardDataList[next++];
        }
        contents.push_back(content);
    }
    return contents;
}

// Decides the outcome before anything is animated. The picking flag blocks further taps until the
// next round, a revive or an abandoned pick clears it, and a plate removed by a revive is refused
// because it is no longer in play.
void HotPlateManager::OnPlateClick(int plateId) {
    if (!playing_ || picking_) return;
    if (std::find(platesInPlay_.begin(), platesInPlay_.end(), plateId) == platesInPlay_.end()) return;
    const HotPlateRoundData* round = CurrentRoundData();
    if (round == nullptr) return;
    clickedPlateId = plateId;
    picking_ = true;
    SetPlayable(false);
    // Takes the reward out of the list, so FillPlates cannot show the same entry again under
    // another plate. The list must not be empty, which the check further down ensures.
    auto draw = [this] {
        const int index = engine::Random::Range(0, static_cast<int>(currentRoundRewardDataList.size()));
        RewardData reward = currentRoundRewardDataList[static_cast<std::size_t>(index)];
        currentRoundRewardDataList.erase(currentRoundRewardDataList.begin() + index);
        return reward;
    };
    std::optional<int> fishPlate;
    if (isFishRevealInThisRound) {
        // The pick after a revive: never a fish, the plates filled from what is left.
        canGiveFishInCurrentRound = false;
        // The fish pick drew nothing, so the list normally still holds the whole round; it is
        // fetched again only if it is empty.
        if (currentRoundRewardDataList.empty()) currentRoundRewardDataList = GetRewardDataList();
    } else {
        currentRoundRewardDataList = GetRewardDataList();
        canGiveFishInCurrentRound = CanGiveFish();
        // The fish goes under the clicked plate when the player is hit and under another one
        // otherwise. Jackpot and final rounds leave it unset.
        if (IsOrdinary(round->hotPlateRoundType))
            fishPlate = canGiveFishInCurrentRound ? plateId : OtherPlateForFish();
    }
    // A fish pick needs no reward, so an empty list only stops a pick that has to draw one.
    // Unlocking the plates again keeps the game from hanging.
    if (currentRoundRewardDataList.empty() && !canGiveFishInCurrentRound) {
        engine::Log::Error("HotPlateManager: round " + std::to_string(hotPlateCurrentData.roundNumber) +
                           " has no rewards to deal; the pick is abandoned");
        picking_ = false;
        SetPlayable(true);
        return;
    }
    if (canGiveFishInCurrentRound) {
        clickPlateReward.reset();
    } else {
        clickPlateReward = draw();
    }
    HotPlateView* view = View();
    // Without a view there is no animation to wait for, so the next step is called directly.
    if (view == nullptr) {
        OnPlateOpen();
        return;
    }
    view->ShowPlates(FillPlates(fishPlate));
    view->OpenPlate(plateId, WhileGame(&HotPlateManager::OnPlateOpen));
}

// On a fish the chain stops here with picking still set, so the plates stay blocked while the
// player chooses. The reveal flag is what allows a revive and keeps the fish out of the next pick.
void HotPlateManager::OnPlateOpen() {
    if (canGiveFishInCurrentRound) {
        isFishRevealInThisRound = true;
        if (HotPlateGameOverView* over = GameOverView()) over->ShowView();
        return;
    }
    HotPlateView* view = View();
    if (view == nullptr) {
        OnRevealedAllPlates();
        return;
    }
    view->RevealOtherPlates(clickedPlateId, WhileGame(&HotPlateManager::OnRevealedAllPlates));
}

void HotPlateManager::OnRevealedAllPlates() {
    const int game = game_;
    GiveReward([this, game] {
        // The completion may arrive after the game has ended or a new one has begun, so it makes
        // the same checks as WhileGame.
        if (game != game_ || !playing_) return;
        HotPlateView* view = View();
        if (view == nullptr) {
            StartNextRound();
            return;
        }
        view->PlatesInOutAnimation(WhileGame(&HotPlateManager::StartNextRound));
    });
}

// Adds the picked reward to the collected list, not to the wallet. A reward with a known id is
// merged: 50 held and 30 picked become one entry of 80. The completion runs at once if there is no
// pick or no view; otherwise it is handed to the view.
void HotPlateManager::GiveReward(std::function<void()> onComplete) {
    if (!clickPlateReward) {
        if (onComplete) onComplete();
        return;
    }
    const RewardData picked = *clickPlateReward;
    // Cleared before the view is called, so a second call cannot add the same pick twice.
    clickPlateReward.reset();
    std::vector<RewardData>& list = hotPlateCurrentData.rewardDataList;
    HotPlateView* view = View();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].Id() != picked.Id()) continue;
        list[i].quantity += picked.quantity;
        if (view != nullptr) {
            view->AddExistingReward(clickedPlateId, static_cast<int>(i), list[i], std::move(onComplete));
        } else if (onComplete) {
            onComplete();
        }
        return;
    }
    // The list and the view get the same index, because a later merge tells the view the entry's
    // position in this list; the two orders have to match.
    const int index = GetPriorityItemsRewardIndex(picked);
    if (index == 0) {
        list.insert(list.begin(), picked);
    } else {
        list.push_back(picked);
    }
    if (view != nullptr) {
        view->AddNewReward(clickedPlateId, index, picked, std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

// Returns 0 for coins, gems and energy, which go to the front of the row, and -1 for the rest,
// which go to the end.
int HotPlateManager::GetPriorityItemsRewardIndex(const RewardData& reward) {
    const std::string& id = reward.Id();
    return id == CurrencyConstants::COIN || id == CurrencyConstants::GEM || id == CurrencyConstants::ENERGY
               ? 0
               : -1;
}

// The round number is raised before it is compared: in a game of 5 rounds, winning round 5 makes
// it 6, which is above the count and pays out. Otherwise the fish counter is updated for the new
// round before its plates are laid out.
void HotPlateManager::StartNextRound() {
    if (!playing_) return;
    picking_ = false;
    if (HotPlateView* view = View()) view->CloseAllPlates({});
    ++hotPlateCurrentData.roundNumber;
    adReviveUsed = gemReviveUsed = false;
    if (hotPlateCurrentData.roundNumber > RoundCount()) {
        // Won: everything collected is paid in this frame; the list shows a moment later.
        std::vector<RewardData> paid = ClaimReward();
        // Stops play without raising the game number, so that the delayed reward display still
        // recognises its own game.
        playing_ = false;
        ShowWonRewards(std::move(paid));
        return;
    }
    isFishRevealInThisRound = false;
    UpdateFishOffset();
    LayOutRound();
}

// Runs after the round number has moved on, so the offset is that of the round about to start.
// From 0 or below the counter rises by exactly 1 instead: after a revive it goes from 0 to 1, and
// with an offset of 2 the following round brings it to 3.
void HotPlateManager::UpdateFishOffset() {
    HotPlateCurrentData& game = hotPlateCurrentData;
    if (game.fishCount <= 0) {
        game.fishCount += 1;
        return;
    }
    const HotPlateRoundData* round = CurrentRoundData();
    if (round != nullptr) game.fishCount += round->fishOffset;
}

void HotPlateManager::ShowWonRewards(std::vector<RewardData> paid) {
    StartCoroutine(WonRoutine(std::move(paid), game_));
}

// The list is taken by value so that it lives on in the coroutine during the wait. If another game
// starts or this one is ended meanwhile, the number differs and neither the view nor the display
// is touched.
engine::Routine HotPlateManager::WonRoutine(std::vector<RewardData> paid, int game) {
    co_await engine::WaitSeconds(kRewardViewDelay);
    if (game != game_) co_return;
    if (HotPlateView* view = View()) view->HideView();
    if (!paid.empty())
        if (FxItemFactory* flights = FxItemFactory::Instance())
            flights->ShowRewardView(paid, {}, true, kRewardsTitle);
}

// ---- revives, claim and end --------------------------------------------------------

int HotPlateManager::GetGemRevivePrice() const {
    if (hotPlateDataSO == nullptr || hotPlateDataSO->gemRevivePriceList.empty()) return 0;
    const std::vector<int>& prices = hotPlateDataSO->gemRevivePriceList;
    const std::size_t last = prices.size() - 1;
    // The count is held between 0 and the last index. With prices 10, 20, 30, the first revive
    // costs 10 and the third and later ones cost 30.
    return prices[std::min(static_cast<std::size_t>(std::max(hotPlateCurrentData.gemReviveCount, 0)), last)];
}

// Works only while a fish is revealed, so a stray call cannot remove a plate from a round in
// normal play.
void HotPlateManager::ReviveUsingAd() {
    if (!playing_ || !isFishRevealInThisRound) return;
    ++hotPlateCurrentData.adReviveCount;
    adReviveUsed = true;
    ContinueGamePlay();
}

// Takes no gems, the caller charges them beforehand; the count raised here sets the price of the
// next gem revive.
void HotPlateManager::ReviveUsingGem() {
    if (!playing_ || !isFishRevealInThisRound) return;
    ++hotPlateCurrentData.gemReviveCount;
    gemReviveUsed = true;
    ContinueGamePlay();
}

// Resumes the same round without the fish plate: of plates 0 to 3 with the fish under 2, plates 0,
// 1 and 3 remain. The counter drops to 0, and the reveal flag stays set so that the next pick
// deals no fish.
void HotPlateManager::ContinueGamePlay() {
    canGiveFishInCurrentRound = false;
    hotPlateCurrentData.fishCount = 0;
    picking_ = false;
    platesInPlay_.erase(std::remove(platesInPlay_.begin(), platesInPlay_.end(), clickedPlateId),
                        platesInPlay_.end());
    if (HotPlateView* view = View()) view->RemoveHotplate(clickedPlateId);
    SetPlayable(true);
}

std::vector<RewardData> HotPlateManager::ClaimReward() {
    std::vector<RewardData> paid;
    // Swapping empties the collected list before the wallet is credited, so a second call finds
    // nothing to pay and returns an empty list.
    paid.swap(hotPlateCurrentData.rewardDataList);
    if (!paid.empty())
        if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(paid, false);
    return paid;
}

// Drops uncollected rewards, so a payout has to be claimed before this. Raising the game number
// silences the animation callbacks and the delayed reward display still waiting.
void HotPlateManager::EndGame() {
    playing_ = false;
    picking_ = false;
    ++game_;
    hotPlateCurrentData.rewardDataList.clear();
}

void HotPlateManager::AddTicket() {
    if (DataManager* wallet = DataManager::Instance())
        wallet->AddRewardValue(CurrencyConstants::EventToken::HotPlate, kTesterTickets, false);
}

// Wraps a step so that it runs only if the manager still exists, the game number is unchanged and
// play goes on. A callback made in game 3 does nothing once the number is 4.
std::function<void()> HotPlateManager::WhileGame(void (HotPlateManager::*step)()) {
    return [weak = engine::Weak<HotPlateManager>(this), step, game = game_] {
        HotPlateManager* manager = weak.Get();
        if (manager != nullptr && manager->game_ == game && manager->playing_) (manager->*step)();
    };
}

}  // namespace game
