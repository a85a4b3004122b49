#pragma once
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace game {

/// The gifts waiting to be placed on the board: item ids, oldest first, one
/// entry per item; the last is the top gift. The whole "Gift" section.
struct GiftRewardData {
    std::vector<std::string> giftRewardList;

    void Add(const std::string& giftId) { giftRewardList.push_back(giftId); }
    void Remove() {
        if (!giftRewardList.empty()) giftRewardList.pop_back();
    }
    std::string GetLastGiftId() const {
        return giftRewardList.empty() ? std::string() : giftRewardList.back();
    }
    bool IsGiftAvailable() const { return !giftRewardList.empty(); }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GiftRewardData, giftRewardList)

}  // namespace game
