#include "game/MainGame/Reward/Managers/DataManagers/CharacterDataHandler.h"

#include <algorithm>

namespace game {

void CharacterDataHandler::InitializeDefaultData() {
    _giftRewardData = GiftRewardData{};
    for (const ComponentId& gift : _defaultGiftData)
        _giftRewardData.Add(gift.stringId);
}

void CharacterDataHandler::AddRewardById(std::string_view rewardId, int amount) {
    for (int i = 0; i < amount; ++i)
        _giftRewardData.Add(std::string(rewardId));
    SaveAll();
}

void CharacterDataHandler::SetData(std::string_view json) {
    _giftRewardData = engine::json::Read<GiftRewardData>(json);
}

std::string CharacterDataHandler::GetData() const {
    return engine::json::Write(_giftRewardData);
}

int CharacterDataHandler::GetRewardValue(std::string_view rewardId) const {
    return GetItemCount(rewardId) > 0 ? 1 : 0;
}

int CharacterDataHandler::GetItemCount(std::string_view rewardId) const {
    return static_cast<int>(
        std::count(_giftRewardData.giftRewardList.begin(), _giftRewardData.giftRewardList.end(), rewardId));
}

}  // namespace game
