#pragma once
#include <map>
#include <string>

#include "engine/json/Json.h"

namespace game {

/// How far the player has come with one item of the discovery book. The
/// book writes only Discovered (first sighting) and Unlocked (reward
/// claimed); an item without an entry has not been seen.
enum class ItemState { None = 0, Locked = 1, Discovered = 2, Unlocked = 3 };

struct DiscoveryItemPlayerData {
    ItemState itemState = ItemState::None;  // written as its number
    bool operator==(const DiscoveryItemPlayerData& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DiscoveryItemPlayerData, itemState)

/// The seen items of one category, by item id.
struct DiscoveryCategoryPlayerData {
    std::map<std::string, DiscoveryItemPlayerData> discoveryItemPlayerDatas;

    bool IsItemDiscover(const std::string& itemId) const {
        return discoveryItemPlayerDatas.count(itemId) != 0;
    }
    void SetData(const std::string& itemId, ItemState state) {
        discoveryItemPlayerDatas[itemId].itemState = state;
    }
    bool IsAnyRewardUnclaimed() const {
        for (const auto& [id, item] : discoveryItemPlayerDatas) {
            if (item.itemState == ItemState::Discovered) return true;
        }
        return false;
    }
    /// Defined only for an item with an entry.
    bool IsItemStateMatch(const std::string& itemId, ItemState state) const {
        return discoveryItemPlayerDatas.at(itemId).itemState == state;
    }
    bool operator==(const DiscoveryCategoryPlayerData& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DiscoveryCategoryPlayerData, discoveryItemPlayerDatas)

/// The discovery book as saved under "DiscoveryData": category id to its seen items.
struct DiscoveryPlayerData {
    std::map<std::string, DiscoveryCategoryPlayerData> discoveryCategoryPlayerDatas;

    bool IsItemDiscover(const std::string& itemId, const std::string& categoryId) const {
        auto found = discoveryCategoryPlayerDatas.find(categoryId);
        return found != discoveryCategoryPlayerDatas.end() && found->second.IsItemDiscover(itemId);
    }
    void SetData(const std::string& itemId, const std::string& categoryId, ItemState state) {
        discoveryCategoryPlayerDatas[categoryId].SetData(itemId, state);
    }
    bool IsAnyRewardUnclaimedByCategory(const std::string& categoryId) const {
        auto found = discoveryCategoryPlayerDatas.find(categoryId);
        return found != discoveryCategoryPlayerDatas.end() && found->second.IsAnyRewardUnclaimed();
    }
    /// The category's saved states, or none when it has no entry yet.
    const DiscoveryCategoryPlayerData* GetDiscoveryCategoryDataSO(const std::string& categoryId) const {
        auto found = discoveryCategoryPlayerDatas.find(categoryId);
        return found == discoveryCategoryPlayerDatas.end() ? nullptr : &found->second;
    }
    bool operator==(const DiscoveryPlayerData& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DiscoveryPlayerData, discoveryCategoryPlayerDatas)

}  // namespace game
