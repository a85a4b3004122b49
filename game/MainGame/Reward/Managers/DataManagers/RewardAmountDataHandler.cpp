/*
 * Holds each amount in its own heap item together with that id's listeners, and moves it between
 * memory and a JSON section. Additions and subtractions meet in ChangeBy, which updates the value,
 * calls the listeners and then saves. Loading reads every entry first and swaps the dictionary
 * afterwards, so a section that fails to parse leaves the current amounts untouched.
 * FillMissingIds then completes the set, which lets the other methods treat an unknown id as an
 * error.
 */
#include "game/MainGame/Reward/Managers/DataManagers/RewardAmountDataHandler.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "engine/json/Json.h"
#include "game/MainGame/DataManagement/DamagedSave.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"

namespace game {
namespace {

// Amounts behave as 32-bit integers that wrap, never as undefined overflow.
int WrappingAdd(int a, int b) {
    // Unsigned addition wraps by definition, where signed overflow would be undefined: 2147483647
    // + 1 gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// The lowest value, -2147483648, has no positive counterpart and comes back unchanged; plain
// negation would overflow on it.
int WrappingNegate(int a) {
    return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(a));
}

}  // namespace

// The reference points into a separately allocated item, so it survives growth of the vector, but
// not a SetData that drops the id.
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

// Taking 30 from 100 becomes a change of -30 and leaves 70. Nothing here checks the balance, so a
// larger amount goes below zero; the enough-check belongs to the caller.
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

// One amount that does not read is kept aside under "<section>.<id>" and takes
// its default; the other amounts of the section keep theirs.
std::optional<int> RewardAmountDataHandler::ReadAmount(const std::string& rewardId,
                                                       const engine::json::Value& entry) const {
    std::string reason;
    if (!entry.is_object()) {
        reason = "is not an object";
    } else if (auto value = entry.find("value"); value == entry.end()) {
        // An entry without "value" is a valid zero, not damage: {} reads as 0 and does not take
        // the id's default, while {"value": null} is reported.
        return 0;
    } else if (value->is_null()) {
        reason = "value is null";
    } else {
        // a fraction or a number past 32 bits is damage, never a new amount
        try {
            return engine::json::FromValue<int>(*value);
        } catch (const engine::json::JsonError& error) {
            reason = "value " + error.Reason();
        }
    }
    engine::json::ReportDamage(AmountKey(rewardId), engine::json::Dump(entry), reason);
    // The empty result makes SetData leave the id out, which is how FillMissingIds comes to give
    // an owned id its default.
    return std::nullopt;
}

// Builds the key from the wallet's id and this handler's sync flag, with the fixed name "wallet"
// when no wallet is registered.
std::string RewardAmountDataHandler::AmountKey(const std::string& rewardId) const {
    const DataManager* wallet = DataManager::Instance();
    std::string managerId = wallet != nullptr ? wallet->GetId() : "wallet";
    return DamagedSave::PartKey(managerId, isCloudSync, GetPrefsKey() + "." + rewardId);
}

void RewardAmountDataHandler::SetData(std::string_view json) {
    engine::json::Value section = engine::json::Parse(json);
    if (!section.is_object()) throw engine::json::JsonError(GetPrefsKey(), "is not an object");
    std::vector<std::pair<std::string, int>> amounts;
    for (const auto& [rewardId, entry] : section.items()) {
        if (std::optional<int> amount = ReadAmount(rewardId, entry)) amounts.emplace_back(rewardId, *amount);
    }
    // Parsed whole: now replace, keeping the listeners of ids that stay.
    std::vector<std::pair<std::string, std::unique_ptr<RewardItemData>>> replaced;
    for (auto& [rewardId, amount] : amounts) {
        std::unique_ptr<RewardItemData> item;
        for (auto& [oldId, oldItem] : _rewardItemDataDict) {
            // Moving the item carries its listeners along and leaves a null behind in the old
            // dictionary, so nothing may look up an id until the swap below.
            if (oldId == rewardId && oldItem) item = std::move(oldItem);
        }
        if (!item) item = std::make_unique<RewardItemData>();
        // Assigned directly: a load calls no listeners and triggers no save.
        item->value = amount;
        replaced.emplace_back(rewardId, std::move(item));
    }
    _rewardItemDataDict = std::move(replaced);
    FillMissingIds();
}

std::string RewardAmountDataHandler::GetData() const {
    // Starts as an object so that an empty dictionary writes {} rather than null, which SetData
    // would reject.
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

// Only adds, so running it again is harmless and an amount already present is not reset. With a
// default of 100, an id holding 5 keeps 5 and an absent one starts at 100.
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
