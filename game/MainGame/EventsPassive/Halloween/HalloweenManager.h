#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock/DateTime.h"
#include "engine/core/Event.h"
#include "game/MainGame/DataManagement/Records/HalloweenPlayerData.h"
#include "game/MainGame/EventsPassive/Halloween/HalloweenDataContainer.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/Shop/PurchaseFlow.h"

namespace game {

class HalloweenView;
class HalloweenEndView;
class HalloweenExtendView;
class HalloweenIntroductionView;
class HalloweenAnnouncementView;
class HalloweenButton;
class HalloweenMiniView;

/// The Halloween live event: from a fixed start date for a number of days,
/// every served order pays a Halloween token, and the tokens unlock the items
/// of a chain of characters, each paying its rewards when complete. It is
/// announced a day before, offers one paid day more during two days after
/// its end, then shows its end and drops the player's record. The game
/// manager calls it at the first home arrival, on level changes and on every
/// board entry; the orders ask it for the token; its views call it for the
/// unlocks and the extension. It owns the timeline and the saved record
/// (HalloweenPlayerData) and saves after each change. One manager on
/// "FeatureManagers" for the whole run.
class HalloweenManager final : public Manager<HalloweenManager> {
public:
    static constexpr double ANNOUNCEMENT_DURATION = 24.0;  // hours before the start
    static constexpr double COOLDOWN_DURATION = 48.0;      // hours after the end with the extension offer
    static constexpr double EXTENSION_DURATION = 24.0;     // hours an extension adds from its purchase
    static constexpr int kAllUnlockedCost = 50000;         // MinimumRequiredCost with nothing left to buy
    static constexpr const char* kFeature = "Halloween";   // the purchase flow's name for the extension

    std::shared_ptr<HalloweenDataContainer> eventDataContainer;  // set by the scene builder

    engine::DateTime startDate;  // S after the first validation; the minimum date until then
    engine::DateTime endDate;    // the effective end: E, or the extension's end

    static inline engine::StaticEvent<> OnEventEnd;  // raised once when the end popup is queued

    void Initialize();              // runs the validation when the event is on and the level suffices
    void OnLevelChange(int level);  // the validation when the level is the unlock level exactly
    void OnCoreGameplayEnter();     // the board's mini view while the event runs

    /// The token reward of a served order while the event runs for the player.
    bool TryGetOrderServeReward(RewardData& reward) const;
    /// A slot has paid for the item: records it, completes the character when
    /// due (its rewards into the wallet, the next character current) and saves.
    void OnItemUnlock(const std::string& itemId);
    /// After the extension was bought: the delivery has set the new end
    /// already; this applies it when it has not (a call from elsewhere) and
    /// validates again, which reopens the event.
    void ExtendEvent();

    bool IsItemUnlocked(const std::string& itemId) const;
    void GetCurrentProgress(int& current, int& total) const;
    int MinimumRequiredCost() const;
    const EventCharacterData* GetCurrentCharacterData() const;
    std::string GetCurrentCharacterId() const;
    const EventCharacterData* GetCharacterData(const std::string& id) const;
    std::vector<RewardData> GetRewardsByIndex(int index) const;
    bool IsLastCharacter(const std::string& id) const;
    /// False once the last character has every item.
    bool CanProgressFurther() const;

    bool IsLevelSufficient() const;
    bool IsEventActive() const;
    bool IsEventRunning() const;
    bool IsEventOver() const;
    bool IsEndDateExtended() const;
    bool HasPlayerParticipated() const { return playerData.has_value(); }
    std::string ExtensionIapData() const;
    const std::optional<HalloweenPlayerData>& PlayerData() const { return playerData; }

    /// The extension's store order, keyed by this edition's start.
    PurchaseOrder ExtensionOrder() const;
    /// The purchase flow's delivery of a bought extension, inside the
    /// payment's transaction: the record's end moves to now + 24 h.
    void DeliverExtension(const PurchaseIntent& intent);
    /// An extension purchase that came back unpaid: once the offer's time is
    /// over, the end that waited for its answer follows.
    void OnExtensionPurchaseFailed();

    static HalloweenView* MainView();
    static HalloweenEndView* EndView();
    static HalloweenExtendView* ExtendView();
    static HalloweenIntroductionView* IntroductionView();
    static HalloweenAnnouncementView* AnnouncementView();
    static HalloweenButton* EventButton();
    static HalloweenMiniView* EventMiniView();

protected:
    void Awake() override;  // registers the extension's delivery with the purchase flow
    void OnDestroy() override;

private:
    void ValidateEventState();
    bool IsTimelineInvalid(engine::DateTime now) const;
    void LoadData(engine::DateTime now);
    void CreateNewRecord();
    void SaveData();
    bool IsExtensionUnanswered() const;
    void UpdateCurrentCharacter();
    int PassedDays(engine::DateTime now) const;
    std::string EditionKey() const;
    /// The extension's end saved in the record; false when none reads.
    bool TryGetExtendedDate(engine::DateTime& out) const;
    void ApplyExtension(engine::DateTime now);

    void ShowAnnouncement();
    void ShowRunning();
    void ShowExtensionOffer(engine::DateTime offerEnd);
    void ShowEnd();

    std::optional<HalloweenPlayerData> playerData;
    bool initialized_ = false;  // Initialize has run in this run of the game
    int validations_ = 0;       // validations so far; a posted one skips when another came first
};

}  // namespace game
