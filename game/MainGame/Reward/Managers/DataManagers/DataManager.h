#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/DataManagement/IDataManager.h"
#include "game/MainGame/DataManagement/OrderedTextMap.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/BaseDataHandler.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// The wallet: every countable thing the player owns outside the board,
/// each an integer under a reward id, routed to the handler that owns the id.
/// Also one of the save coordinator's data managers: its synced part holds
/// the sections of the cloud-synced handlers, its device-only part the rest,
/// each section embedded as a JSON string. One manager in the start-up scene
/// for the whole run; its object must be active when MainDataManager wakes.
/// Amounts are valid once the coordinator has loaded it.
///
/// Querying or changing an id that no handler owns is a programming error:
/// it throws std::out_of_range naming the id.
class DataManager final : public Manager<DataManager>, public IDataManager {
public:
    using Response = std::function<void(bool)>;

    ComponentId id{PrefsKeys::Sync_Currency};                  // also the preference key of the synced part
    bool isCloudSync = true;                                   // answered by Sync()
    std::vector<engine::Weak<BaseDataHandler>> _dataHandlers;  // set by the scene builder; set-up order

    // Amounts.
    int GetRewardValue(std::string_view rewardId) const;
    /// Adds (a negative amount takes away): listeners, save, then the
    /// counters when canUiUpdate.
    void AddRewardValue(std::string_view rewardId, int amount, bool canUiUpdate);
    void AddRewardValue(const RewardData& reward, bool canUiUpdate);
    void AddRewardValue(const std::vector<RewardData>& rewards, bool canUiUpdate);  // one full add each
    /// A payment. Answers through response (may be empty) before it returns:
    /// true once subtracted and saved; false, with nothing changed, when the
    /// id holds less than amount (the id's not-enough popup opens) or when
    /// its handler cannot subtract (gifts, infinite energy).
    void SubtractRewardValue(std::string_view rewardId, int amount, bool canUiUpdate, Response response = {});
    /// Answers whether the id holds at least amount; when it does not, opens
    /// the same popup as a failed payment.
    void IsEnoughRewardValue(std::string_view rewardId, int amount, Response response = {});
    /// Listeners are called with (old, new) after every change of the id,
    /// before the save. Registering twice calls twice; deregistering removes
    /// the first registration made under owner.
    void RegisterOnRewardItemChange(std::string_view rewardId, const void* owner,
                                    RewardChangeListener listener);
    void DeregisterOnRewardItemChange(std::string_view rewardId, const void* owner);
    void RaiseOnRewardItemChange(std::string_view rewardId, int oldValue, int newValue);

    /// The first handler whose class is exactly T, or none.
    template <class T>
    T* GetDataHandler() const {
        for (const engine::Weak<BaseDataHandler>& entry : _dataHandlers) {
            BaseDataHandler* handler = entry.Get();
            if (handler != nullptr && typeid(*handler) == typeid(T)) return static_cast<T*>(handler);
        }
        return nullptr;
    }

    bool IsCurrency(std::string_view rewardId) const;
    bool IsEnergy(std::string_view rewardId) const;
    bool IsEventToken(std::string_view rewardId) const;
    bool IsIdManagedByCharacter(std::string_view rewardId) const;
    bool IsCurrencyOrEnergy(std::string_view rewardId) const {
        return IsCurrency(rewardId) || IsEnergy(rewardId);
    }

    // Shortcuts on the registered wallet. Reading without one gives 0;
    // setting adds the difference, so listeners, save and counters all run.
    static int Coin() { return Read(CurrencyConstants::COIN); }
    static void SetCoin(int value) { Write(CurrencyConstants::COIN, value); }
    static int Gem() { return Read(CurrencyConstants::GEM); }
    static void SetGem(int value) { Write(CurrencyConstants::GEM, value); }
    static int Note() { return Read(CurrencyConstants::NOTE); }
    static void SetNote(int value) { Write(CurrencyConstants::NOTE, value); }
    static int Energy() { return Read(CurrencyConstants::ENERGY); }
    static void SetEnergy(int value) { Write(CurrencyConstants::ENERGY, value); }
    static int HalloweenToken() { return Read(CurrencyConstants::EventToken::Halloween); }
    static void SetHalloweenToken(int value) { Write(CurrencyConstants::EventToken::Halloween, value); }
    static int ExperiencePoint() { return Read(CurrencyConstants::XP_POINT); }
    static void SetExperiencePoint(int value) { Write(CurrencyConstants::XP_POINT, value); }
    static int ExperienceLevel() { return Read(CurrencyConstants::XP_LEVEL); }
    static void SetExperienceLevel(int value) { Write(CurrencyConstants::XP_LEVEL, value); }

    // As a data manager of the save coordinator.
    bool Sync() const override { return isCloudSync; }
    std::string GetId() const override { return id.stringId; }
    void Initialize() override;
    void GenerateDefaultData() override;
    std::string GetData() override;
    std::string GetNotSyncData() override;
    /// Applies every section the text holds, whatever the handler's flag.
    /// A section that does not parse is kept aside ("CurrencyDataManager.<section>.damaged")
    /// and only it starts at its defaults; throws only when the text is no object.
    void SetData(std::string_view text) override;
    void SetNotSyncData(std::string_view text) override;
    /// Defaults every handler whose section came in neither text.
    void CompleteLoading() override;

private:
    BaseDataHandler& HandlerOf(std::string_view rewardId) const;
    template <class T>
    bool Owns(std::string_view rewardId) const {
        BaseDataHandler& handler = HandlerOf(rewardId);
        return typeid(handler) == typeid(T);
    }
    OrderedTextMap ReadSections(std::string_view text, bool synced) const;
    void ApplySections(OrderedTextMap& sections, bool synced);
    void OpenNotEnoughPopup(std::string_view rewardId) const;
    void TellCounters(std::string_view rewardId) const;
    std::vector<BaseDataHandler*> LiveHandlers() const;
    static int Read(std::string_view rewardId);
    static void Write(std::string_view rewardId, int value);

    BaseDataHandler::Lookup _dataHandlerLookup;                                      // reward id to handler
    std::vector<std::pair<std::string, engine::Weak<BaseDataHandler>>> handlerDict;  // section to handler
    OrderedTextMap handlerDataDict;         // section to JSON, synced part
    OrderedTextMap notCloudSyncDataDict;    // section to JSON, device-only part
    std::set<std::string> loadedSections_;  // sections applied from a stored text or defaulted
};

}  // namespace game
