#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/clock/DateTime.h"
#include "engine/core/Routine.h"
#include "game/MainGame/DataManagement/Records/HotPlateSavedData.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateCurrentData.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateDataSO.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

class HotPlateButton;
class HotPlateView;
class HotPlateGameOverView;

/// What one plate in play shows when the round's plates are filled.
struct HotPlateContent {
    int plateId = 0;
    bool fish = false;
    std::optional<RewardData> reward;  // none for the fish
};

/// The Hot Plate game: one free pick-a-plate game a day (renewed at the
/// reset hour), more for tickets or gems. It owns the saved free moment, the
/// game in progress and every decision of a round (the rewards drawn, the
/// fish, the revives, the payment); the plate view shows what it decides and
/// calls back when its animations end. The game manager calls Init at
/// start-up and OnLevelChange on level changes. Rewards are paid only by a
/// claim or by finishing the last round, each once; a game left on the way
/// loses what it collected. One manager on the start-up scene's feature
/// object for the whole run.
class HotPlateManager final : public Manager<HotPlateManager> {
public:
    static constexpr float kRewardViewDelay = 0.5f;  // after the last round, before "Rewards"
    static constexpr int kTesterTickets = 5000;
    static constexpr const char* kAdReviveFeature = "HotPlateAdRevive";  // a revive ad kept until its close

    std::shared_ptr<HotPlateDataSO> hotPlateDataSO;  // the game's asset; set by the scene builder

    HotPlateCurrentData hotPlateCurrentData;
    std::vector<RewardData> currentRoundRewardDataList;  // the round's drawn rewards not placed yet
    bool canGiveFishInCurrentRound = false;
    int clickedPlateId = -1;
    std::optional<RewardData> clickPlateReward;  // none: the fish
    bool isFishRevealInThisRound = false;        // met the fish this round and revived
    bool adReviveUsed = false;
    bool gemReviveUsed = false;

    void OnLevelChange(int level);  // Init at the unlock level
    void Init();                    // loads the record, sets up the home button, queues a free game
    bool IsEventAvailable() const;
    void LoadData();
    void SaveData();

    bool IsFreeHotPlateAvailable() const;
    engine::DateTime NextFreeHotPlateAvailableTime() const {
        return savedData_.nextFreeHotPlateAvailableTime;
    }
    engine::DateTime TodayResetTime() const;
    engine::DateTime NextDayResetTime() const;
    engine::DateTime GetNextFreeHotPlateAvailableTime() const;

    void StartNewFreeHotPlateGame();
    /// Paid games: the caller has checked the wallet and takes the price.
    void StartNewHotPlateUsingTicket();
    void StartNewHotPlateUsingGem();
    int GetTicketPrice() const;
    int GetGemPrice() const;

    void OnPlateClick(int plateId);
    void OnPlateOpen();
    void OnRevealedAllPlates();
    void GiveReward(std::function<void()> onComplete);
    void StartNextRound();
    void UpdateFishOffset();
    bool CanGiveFish() const;
    bool IsFishCountReached() const;
    bool CheckForFishProbability() const;
    std::vector<RewardData> GetRewardDataList() const;
    static int GetPriorityItemsRewardIndex(const RewardData& reward);  // 0: the row's front; -1: its end
    int GetGemRevivePrice() const;

    void ReviveUsingAd();
    /// A revive ad that had earned its reward when the game ended. The game it
    /// was for ended with the run (a game in progress is not kept), so there
    /// is nothing to revive: the watched ad still counts against the day's cap.
    static void ApplyKeptAdRevive(const std::string& key);  // key unused
    void ReviveUsingGem();
    void ContinueGamePlay();
    /// Pays every collected reward into the wallet and empties the list, so a
    /// second call pays nothing; answers what was paid.
    std::vector<RewardData> ClaimReward();
    /// The game ends without paying: a give-up, or the plate view closed.
    void EndGame();
    void AddTicket();  // a tester's operation: 5000 tickets

    bool IsPlaying() const { return playing_; }
    int RoundCount() const { return hotPlateDataSO != nullptr ? hotPlateDataSO->RoundCount() : 0; }
    const HotPlateRoundData* CurrentRoundData() const;
    const HotPlateRewardSetDataSO* CurrentRewardTable() const { return currentHotPlateRewardSetDataSO_; }
    const std::vector<int>& PlatesInPlay() const { return platesInPlay_; }
    /// What each plate in play shows for the pick: the fish under fishPlateId
    /// (none: no fish), the pick's reward under the pick, the list's rewards
    /// under the others from its start.
    std::vector<HotPlateContent> FillPlates(std::optional<int> fishPlateId) const;
    /// A plate other than the pick, uniformly among the plates in play.
    int OtherPlateForFish() const;

    static HotPlateButton* Button();
    static HotPlateView* View();
    static HotPlateGameOverView* GameOverView();

protected:
    void OnDestroy() override;

private:
    void StartGame(int safeRounds, int fishCount);
    void LayOutRound();
    void SetPlayable(bool on);
    void ShowWonRewards(std::vector<RewardData> paid);
    engine::Routine WonRoutine(std::vector<RewardData> paid, int game);
    /// A callback that runs only while the same game is on.
    std::function<void()> WhileGame(void (HotPlateManager::*step)());

    HotPlateSavedData savedData_;
    const HotPlateRewardSetDataSO* currentHotPlateRewardSetDataSO_ = nullptr;
    std::vector<int> platesInPlay_;  // plate ids, in layout order
    bool loaded_ = false;
    bool playing_ = false;
    bool picking_ = false;  // a pick is under way: further taps wait
    int game_ = 0;          // counts games, so late callbacks of an ended one do nothing
};

}  // namespace game
