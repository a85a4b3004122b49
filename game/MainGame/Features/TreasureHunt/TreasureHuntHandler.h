#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntAllSetSO.h"
#include "game/MainGame/Features/TreasureHunt/TreasureHuntProgressData.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

class TreasureHuntButton;
class TreasureHuntPopup;

/// The card a payment is for: the set and the card's place in it when its
/// button was pressed. A payment that lands after a rotation or another
/// payment still pays its own card, and takes it off only while it is on top.
struct TreasureHuntCardKey {
    int setIndex = 0;
    int cardIndex = 0;
    bool operator==(const TreasureHuntCardKey& other) const = default;

    std::string ToText() const;  // "<set>:<card>", the store purchase's key
    static std::optional<TreasureHuntCardKey> FromText(const std::string& text);
};

/// The Treasure Hunt: a chain of reward cards taken top card first, each
/// paid its own way, from one of the authored sets; a set stays up from the
/// local midnight it was picked for refreshInterval hours, then the next one
/// replaces it, taken or not. The game manager calls Init with the level at
/// start-up and after every level change; the views tell it when a card has
/// been paid; a real-money card is credited by the purchase flow, which calls
/// the hunt's registered delivery in the same transaction. Owns the saved
/// progress and saves it after every change. One manager in the start-up
/// scene for the whole run.
class TreasureHuntHandler final : public Manager<TreasureHuntHandler> {
public:
    static constexpr const char* kFeature = "TreasureHunt";
    static constexpr const char* kAdCardFeature = "TreasureHuntAdCard";  // an ad card kept until its close
    using TreasureHuntTimerTick = std::function<void(const std::string&)>;

    std::shared_ptr<TreasureHuntAllSetSO>
        treasureHuntAllSetSO;  // the remote record's asset; set by the scene

    /// The remaining-time text, once a second while the hunt runs.
    static inline engine::Event<const std::string&> OnTreasureHuntTimerTick;

    void Init(int experienceLevel);  // starts the hunt once a run, at the unlock level
    bool IsEventRunning() const;
    bool IsStarted() const { return _isFirstInitComplete; }
    engine::DateTime EndTime() const { return progress_.endTime; }
    int CurrentUnlockedCardIndex() const { return progress_.lastCollectedCardIndex; }
    int CurrentSetIndex() const { return progress_.currentSetIndex; }
    /// The first three cards still to take (fewer when fewer remain), top first.
    std::vector<TreasureHuntCardPlayerData> GetCurrentCardData() const;
    int GetCurrentRemainingCardsLength() const;  // at most 3
    std::optional<TreasureHuntCardPlayerData> GetThirdCardData() const;
    bool IsAllRewardClaimInCurrentSet() const;
    std::shared_ptr<const BasePurchaseDataSO> GetPurchaseDataSO(TreasureHuntPurchaseType type) const;
    /// The top card now, as a payment names it.
    TreasureHuntCardKey TopCardKey() const;
    bool IsTopCard(const TreasureHuntCardKey& key) const;

    /// The top card has been paid: takes it off, reports it and saves.
    void OnCardPurchaseSuccess();
    /// Pays a free, ad or gem card: its rewards into the wallet and, while it
    /// is still on top, its removal, saved in the same frame.
    void PayCard(const TreasureHuntCardKey& key, const std::vector<RewardData>& rewards);

    /// Adds a listener (keyed by owner) and sends every listener the current text.
    void SubscribeTimerTick(const void* owner, TreasureHuntTimerTick listener);
    void UnSubscribeTimerTick(const void* owner);
    std::string GetEndTimeString() const;

    void SaveData() const;
    void RefreshAllData();  // reloads and rotates, refills the views, restarts the countdown
    const TreasureHuntProgressData& Progress() const { return progress_; }

    static TreasureHuntPopup* Popup();
    static TreasureHuntButton* Button();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static std::optional<TreasureHuntProgressData> StoredProgress();
    /// A card paid before the game closed (its store payment, its ad) leaves
    /// the hunt, once, when it is still the top card.
    static void TakeOffPaidCard(const std::string& keyText);
    void ReadStored();
    void LoadEventData();
    void SetData();
    void SubscribeViews();
    void UnsubscribeViews();
    void StartCountdown();
    engine::Routine Countdown();
    engine::DateTime NewEndTime() const;
    void CopySet(int index);
    int SetCount() const;

    int level = 1;
    bool _isFirstInitComplete = false;
    TreasureHuntProgressData progress_;
    std::optional<engine::RoutineHandle> countdown_;
};

}  // namespace game
