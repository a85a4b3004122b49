#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/MainGame/DataManagement/Records/DiscoveryPlayerData.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/Systems/Discovery/IDiscoverableSource.h"

namespace game {

class BaseItem;
struct BoardContent;

/// One item of the book as authored: its id and what discovering it pays.
struct DiscoveryItemData {
    ComponentId itemId;
    RewardData rewardData;
};

/// One category of the book as authored, its items in book order.
struct DiscoveryCategoryDataSO {
    ComponentId categoryId;
    std::vector<DiscoveryItemData> discoveryItemDataSOs;
};

/// The whole book as authored.
struct DiscoveryDataSO {
    std::vector<DiscoveryCategoryDataSO> discoveryCategories;
    /// The first category with the id; none (logged) when the book has none.
    const DiscoveryCategoryDataSO* GetDiscoveryCategoryData(const std::string& categoryId) const;
    /// The book of the board's content: every chain, its items in chain order. The
    /// entries pay nothing yet: the grid that shows the book offers no rewards.
    static DiscoveryDataSO FromChains(const BoardContent& content);
};

/// The discovery book: which item ids of each category the player has had
/// on the board, and which discovery rewards were claimed. Loads
/// "DiscoveryData" when it wakes (an empty book, saved at once, when there is
/// none) and saves the whole book after every change. Paying a reward is the
/// caller's job. A manager of the game, alive for the run.
class DiscoveryHandler final : public Manager<DiscoveryHandler> {
public:
    DiscoveryDataSO _discoveryDataSO;  // set by the scene builder; may be empty
    int discoveryTutorialLevel = 2;

    /// Records the item as Discovered the first time its id is seen in its category.
    void OnItemInstantiate(const BaseItem& item);
    bool IsItemAlreadyDiscovered(const std::string& itemId, const std::string& categoryId) const;
    bool IsDiscovered(const std::string& categoryId, const std::string& itemId) const {
        return IsItemAlreadyDiscovered(itemId, categoryId);
    }
    void SetData(const std::string& itemId, const std::string& categoryId, ItemState state);
    /// Marks the reward claimed (Unlocked), saves and tells the listeners; credits nothing.
    void OnDiscoveryRewardClaim(const std::string& itemId, const std::string& categoryId);
    void RegisterOnRewardClaimAction(const void* owner, std::function<void()> action);
    void DeregisterOnRewardClaimAction(const void* owner);
    bool IsAnyRewardUnclaimedByCategory(const std::string& categoryId) const;
    const DiscoveryCategoryDataSO* GetDiscoveryCategoryDataSO(const std::string& categoryId) const;
    const DiscoveryCategoryPlayerData* GetDiscoveryCategoryPlayerData(const std::string& categoryId) const;
    /// Announces a source whose own id is not in the book yet with the
    /// gameplay registry's SourceDiscoveryView (onHide runs when it closes);
    /// otherwise, and for the sources the board is built with while it
    /// initialises, nothing happens and onHide is not run. Called before
    /// OnItemInstantiate.
    void ShowNewSourceDiscoverPopup(const IDiscoverableSource& source, std::function<void()> onHide);
    /// From the configured order level on, a new discovery starts the discovery tutorial.
    void TryShowNewItemDiscoveredTutorial() const;

    const DiscoveryPlayerData& PlayerData() const { return _discoveryGamePlayerData; }
    int NewSourcePopupCount() const { return newSourcePopups_; }  // popups opened since wake

protected:
    void Awake() override;

private:
    void LoadData();
    void SaveData() const;

    DiscoveryPlayerData _discoveryGamePlayerData;
    engine::Event<> _onRewardClaim;
    int newSourcePopups_ = 0;
};

}  // namespace game
