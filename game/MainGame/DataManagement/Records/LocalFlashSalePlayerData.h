#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/DataManagement/Records/LocalDealPlayerData.h"

namespace game {

/// The flash sale's period, saved whole as the global record "FlashSale":
/// the free card changes used, and the stock left of each card in card
/// order (none before the first fill). todayRefreshCount and oldSelectedDeal
/// are written as they are and not read.
struct LocalFlashSalePlayerData {
    int totalCardChanged = 0;
    std::optional<std::vector<LocalDealPlayerData>> dealPlayerDatas;
    int todayRefreshCount = 0;
    std::map<std::string, std::vector<std::string>> oldSelectedDeal;

    /// The position of the first stock record of the deal, or -1.
    int FindDeal(const std::string& dealId) const {
        if (!dealPlayerDatas) return -1;
        for (size_t i = 0; i < dealPlayerDatas->size(); ++i)
            if ((*dealPlayerDatas)[i].dealId == dealId) return static_cast<int>(i);
        return -1;
    }

    bool operator==(const LocalFlashSalePlayerData& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalFlashSalePlayerData, totalCardChanged, dealPlayerDatas,
                                                todayRefreshCount, oldSelectedDeal)

}  // namespace game
