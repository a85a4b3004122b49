#include "game/MainGame/Reward/Managers/DataManagers/RewardAmountDataHandler.h"

#include <cstdint>
#include <stdexcept>

#include "engine/json/Json.h"

namespace game {
namespace {

// Amounts behave as 32-bit integers that wrap, never as undefined overflow.
int WrappingAdd(int a, int b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

int WrappingNegate(int a) {
    return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(a));
}

}  // namespace

RewardItemData& RewardAmountDataHandler::Item(std::string_view rewardId) const {
    for (const auto& [id, item] : _rewardItemDataDict) {
        if (id == rewardId) return *item;
    }
    throw std::out_of_range("wallet: section '" + GetPrefsKey() + "' has no amount for '" +
                            std::string(rewardId) + "'");
}

void RewardAmountDataHandler::AddRewardById(std::string_view rewardId, int amount) {
    ChangeBy(rewardId, amount);
}

void RewardAmountDataHandler::SubtractRewardById(std::string_view rewardId, int amount) {
    ChangeBy(rewardId, WrappingNegate(amount));
}

void RewardAmountDataHandler::ChangeBy(std::string_view rewardId, int delta) {
    RewardItemData& item = Item(rewardId);
    int oldValue = item.value;
    item.value = WrappingAdd(oldValue, delta);
    // Listeners hear the change before the save, so what they change in turn is saved with it.
    OnValueChange(rewardId, oldValue, item.value);
    SaveAll();
}

void RewardAmountDataHandler::SetData(std::string_view json) {
    engine::json::Value section = engine::json::Parse(json);
    if (!section.is_object()) throw engine::json::JsonError(GetPrefsKey(), "is not an object");
    std::vector<std::pair<std::string, int>> amounts;
    for (const auto& [rewardId, entry] : section.items()) {
        if (!entry.is_object()) throw engine::json::JsonError(rewardId, "is not an object");
        auto value = entry.find("value");
        int amount = 0;
        if (value != entry.end()) {
            // null, a fraction or a number past 32 bits is damage, never a new amount
            try {
                amount = engine::json::FromValue<int>(*value);
            } catch (const engine::json::JsonError& error) {
                throw engine::json::JsonError(rewardId + ".value",
                                              value->is_null() ? "is null" : error.Reason());
            }
        }
        amounts.emplace_back(rewardId, amount);
    }
    // Parsed whole: now replace, keeping the listeners of ids that stay.
    std::vector<std::pair<std::string, std::unique_ptr<RewardItemData>>> replaced;
    for (auto& [rewardId, amount] : amounts) {
        std::unique_ptr<RewardItemData> item;
        for (auto& [oldId, oldItem] : _rewardItemDataDict) {
            if (oldId == rewardId && oldItem) item = std::move(oldItem);
        }
        if (!item) item = std::make_unique<RewardItemData>();
        item->value = amount;
        replaced.emplace_back(rewardId, std::move(item));
    }
    _rewardItemDataDict = std::move(replaced);
    FillMissingIds();
}

std::string RewardAmountDataHandler::GetData() const {
    engine::json::Value section = engine::json::Value::object();
    for (const auto& [rewardId, item] : _rewardItemDataDict)
        section[rewardId] = *item;
    return engine::json::Dump(section);
}

int RewardAmountDataHandler::GetRewardValue(std::string_view rewardId) const {
    return Item(rewardId).value;
}

void RewardAmountDataHandler::RegisterOnValueChange(std::string_view rewardId, const void* owner,
                                                    RewardChangeListener listener) {
    Item(rewardId).actions.AddListener(owner, std::move(listener));
}

void RewardAmountDataHandler::DeregisterOnValueChange(std::string_view rewardId, const void* owner) {
    Item(rewardId).actions.RemoveListener(owner);
}

void RewardAmountDataHandler::OnValueChange(std::string_view rewardId, int oldValue, int newValue) {
    Item(rewardId).actions.Invoke(oldValue, newValue);
}

void RewardAmountDataHandler::FillMissingIds() {
    for (std::size_t i = 0; i < rewardIdHelperSO.rewardIds.size(); ++i) {
        const std::string& rewardId = rewardIdHelperSO.rewardIds[i].stringId;
        bool present = false;
        for (const auto& entry : _rewardItemDataDict)
            present = present || entry.first == rewardId;
        if (!present)
            _rewardItemDataDict.emplace_back(
                rewardId, std::make_unique<RewardItemData>(rewardIdHelperSO.GetDefaultValue(rewardId)));
    }
}

}  // namespace game
