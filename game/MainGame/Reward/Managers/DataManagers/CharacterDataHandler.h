#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/Reward/Managers/DataManagers/BaseDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/GiftRewardData.h"

namespace game {

/// The wallet handler of gifts, section "Gift": board items won and waiting
/// beside the board to be placed. Its ids are board item ids. It keeps no
/// change listeners and cannot subtract: a payment in a gift id is refused.
/// A component beside the DataManager; the gift box reads it while the board is up.
class CharacterDataHandler final : public BaseDataHandler {
public:
    std::vector<ComponentId>
        _defaultGiftData;  // the gifts a new player starts with; set by the scene builder

    void Init(Lookup& lookup) override { MapTargetHandler(lookup); }
    void InitializeDefaultData() override;
    std::string GetPrefsKey() const override { return PrefsKeys::Data::Gift; }
    /// Appends the id amount times (nothing for amount <= 0), saves, then
    /// tells the gift box of the arrival when the board is up.
    void AddRewardById(std::string_view rewardId, int amount) override;
    /// A saved list is the player's data: empty ids in it are dropped with a log line.
    void SetData(std::string_view json) override;
    std::string GetData() const override;
    /// 1 while some gift of that id waits, else 0: presence, not a count.
    int GetRewardValue(std::string_view rewardId) const override;

    bool IsGiftAvailable() const { return _giftRewardData.IsGiftAvailable(); }
    int GetGiftCount() const { return static_cast<int>(_giftRewardData.giftRewardList.size()); }
    int GetItemCount(std::string_view rewardId) const;
    /// The top gift under its current id: an id the item factory has replaced
    /// reads as its replacement. "" when no gift waits.
    std::string GetLastGiftRewardId() const;
    /// Drops the top gift, then saves.
    void RemoveGiftReward();
    /// Drops every gift of that id; when any went: saves, then refreshes the gift box.
    void RemoveItemId(std::string_view rewardId);
    void ResetCharacterData();
    const GiftRewardData& Data() const { return _giftRewardData; }

private:
    GiftRewardData _giftRewardData;
};

}  // namespace game
