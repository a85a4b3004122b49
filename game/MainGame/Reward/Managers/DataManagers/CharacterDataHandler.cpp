/*
 * Keeps the waiting gifts as a list of item ids in which one entry is one gift, so an amount is
 * stored as repeats and counted back on request. Adding a gift or removing an id changes the list,
 * saves it, and only then tells the gift box, if there is one. Removing the top gift and resetting
 * save without telling the box; loading and filling in defaults do neither.
 */
#include "game/MainGame/Reward/Managers/DataManagers/CharacterDataHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/Systems/Gifts/CharacterGiftView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

void CharacterDataHandler::InitializeDefaultData() {
    _giftRewardData = GiftRewardData{};
    for (const ComponentId& gift : _defaultGiftData)
        _giftRewardData.Add(gift.stringId);
}

void CharacterDataHandler::AddRewardById(std::string_view rewardId, int amount) {
    if (amount <= 0) return;
    for (int i = 0; i < amount; ++i)
        _giftRewardData.Add(std::string(rewardId));
    SaveAll();
    // The reward flights land at once for now, so the arrival is shown here;
    // a box that is not built yet shows the gifts at the next board entry.
    if (CharacterGiftView* box = CoreUIManager::GetView<CharacterGiftView>())
        box->SetLatestGiftReward(std::string(rewardId));
}

void CharacterDataHandler::SetData(std::string_view json) {
    // Parsed into a local so that a throw here leaves the current list untouched; the member is
    // replaced only by the move at the end.
    GiftRewardData data = engine::json::Read<GiftRewardData>(json);
    std::size_t before = data.giftRewardList.size();
    std::erase_if(data.giftRewardList, [](const std::string& id) { return id.empty(); });
    if (data.giftRewardList.size() != before)
        engine::Log::Warning("gifts: dropped " + std::to_string(before - data.giftRewardList.size()) +
                             " saved gift(s) without an item id");
    _giftRewardData = std::move(data);
}

std::string CharacterDataHandler::GetData() const {
    return engine::json::Write(_giftRewardData);
}

// With three gifts of one id waiting this still gives 1, so a wallet check for 2 of them fails;
// GetItemCount gives the 3.
int CharacterDataHandler::GetRewardValue(std::string_view rewardId) const {
    return GetItemCount(rewardId) > 0 ? 1 : 0;
}

int CharacterDataHandler::GetItemCount(std::string_view rewardId) const {
    return static_cast<int>(
        std::count(_giftRewardData.giftRewardList.begin(), _giftRewardData.giftRewardList.end(), rewardId));
}

std::string CharacterDataHandler::GetLastGiftRewardId() const {
    std::string top = _giftRewardData.GetLastGiftId();
    if (top.empty()) return top;
    std::string current;
    if (ItemsFactory* factory = ItemsFactory::Instance()) {
        // Only the returned id is translated, the list keeps the stored one. With no factory, no
        // replacement or an empty one, the stored id is returned.
        if (factory->TryGetReplacedItemId(top, current) && !current.empty()) return current;
    }
    return top;
}

void CharacterDataHandler::RemoveGiftReward() {
    if (!_giftRewardData.IsGiftAvailable()) return;
    _giftRewardData.Remove();
    SaveAll();
}

void CharacterDataHandler::RemoveItemId(std::string_view rewardId) {
    std::size_t removed = std::erase(_giftRewardData.giftRewardList, rewardId);
    // An id that was not in the list causes neither a save nor a redraw.
    if (removed == 0) return;
    SaveAll();
    if (CharacterGiftView* box = CoreUIManager::GetView<CharacterGiftView>()) box->SetView();
}

void CharacterDataHandler::ResetCharacterData() {
    // Leaves no gifts at all, unlike InitializeDefaultData, which refills the list from
    // _defaultGiftData.
    _giftRewardData = GiftRewardData{};
    SaveAll();
}

}  // namespace game
