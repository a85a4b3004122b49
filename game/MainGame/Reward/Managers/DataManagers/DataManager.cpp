/*
 * Routes wallet operations to the handler that owns the reward id, and carries the handlers'
 * amounts to and from two maps of section texts, one cloud-synced and one device-only. Initialize
 * has to run first, because it builds the id lookup and the section list the rest reads. When
 * loading, SetData and SetNotSyncData hand each handler its text, then CompleteLoading gives
 * defaults to the sections that neither of them filled; loadedSections_ carries that knowledge
 * between them. GenerateDefaultData instead gives every live handler its defaults.
 */
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/MainGame/DataManagement/DamagedSave.h"
#include "game/MainGame/Reward/Managers/DataManagers/CharacterDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/CurrencyDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/EnergyDataHandler.h"
#include "game/MainGame/Reward/Managers/DataManagers/EventTokenDataHandler.h"
#include "game/MainGame/Shop/ShopView.h"
#include "game/MainGame/Systems/Energy/EnergyPurchaseView.h"
#include "game/MainGame/UI/UIRewardUpdater.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

BaseDataHandler& DataManager::HandlerOf(std::string_view rewardId) const {
    auto found = _dataHandlerLookup.find(rewardId);
    // The lookup holds weak references, so a handler that has been destroyed counts as no owner.
    // Both cases throw, and callers need no null check.
    BaseDataHandler* handler = found == _dataHandlerLookup.end() ? nullptr : found->second.Get();
    if (handler == nullptr)
        throw std::out_of_range("wallet: no handler owns reward id '" + std::string(rewardId) + "'");
    return *handler;
}

int DataManager::GetRewardValue(std::string_view rewardId) const {
    return HandlerOf(rewardId).GetRewardValue(rewardId);
}

void DataManager::AddRewardValue(std::string_view rewardId, int amount, bool canUiUpdate) {
    HandlerOf(rewardId).AddRewardById(rewardId, amount);
    if (canUiUpdate) TellCounters(rewardId);
}

void DataManager::AddRewardValue(const RewardData& reward, bool canUiUpdate) {
    AddRewardValue(reward.Id(), reward.quantity, canUiUpdate);
}

void DataManager::AddRewardValue(const std::vector<RewardData>& rewards, bool canUiUpdate) {
    for (const RewardData& reward : rewards)
        AddRewardValue(reward, canUiUpdate);
}

void DataManager::SubtractRewardValue(std::string_view rewardId, int amount, bool canUiUpdate,
                                      Response response) {
    BaseDataHandler& handler = HandlerOf(rewardId);
    bool paid = false;
    // The balance is checked before CanSubtract, so the popup opens only for a shortage. Paying 1
    // of a gift id while one waits passes this check, then fails CanSubtract: the answer is false
    // and no popup opens.
    if (handler.GetRewardValue(rewardId) < amount) {
        OpenNotEnoughPopup(rewardId);
    } else if (handler.CanSubtract()) {
        handler.SubtractRewardById(rewardId, amount);
        if (canUiUpdate) TellCounters(rewardId);
        paid = true;
    }
    // Called last, when the amount is already taken and the counters told, so the response can
    // read the new balance. An id without an owner throws earlier and gets no answer.
    if (response) response(paid);
}

void DataManager::IsEnoughRewardValue(std::string_view rewardId, int amount, Response response) {
    // Nothing is taken or reserved here; an amount equal to the balance is enough.
    bool enough = GetRewardValue(rewardId) >= amount;
    if (!enough) OpenNotEnoughPopup(rewardId);
    if (response) response(enough);
}

void DataManager::RegisterOnRewardItemChange(std::string_view rewardId, const void* owner,
                                             RewardChangeListener listener) {
    HandlerOf(rewardId).RegisterOnValueChange(rewardId, owner, std::move(listener));
}

void DataManager::DeregisterOnRewardItemChange(std::string_view rewardId, const void* owner) {
    HandlerOf(rewardId).DeregisterOnValueChange(rewardId, owner);
}

void DataManager::RaiseOnRewardItemChange(std::string_view rewardId, int oldValue, int newValue) {
    HandlerOf(rewardId).OnValueChange(rewardId, oldValue, newValue);
}

bool DataManager::IsCurrency(std::string_view rewardId) const {
    return Owns<CurrencyDataHandler>(rewardId);
}
bool DataManager::IsEnergy(std::string_view rewardId) const {
    return Owns<EnergyDataHandler>(rewardId);
}
bool DataManager::IsEventToken(std::string_view rewardId) const {
    return Owns<EventTokenDataHandler>(rewardId);
}
bool DataManager::IsIdManagedByCharacter(std::string_view rewardId) const {
    return Owns<CharacterDataHandler>(rewardId);
}

void DataManager::OpenNotEnoughPopup(std::string_view rewardId) const {
    GameplayUIManager* views = GameplayUIManager::Instance();
    if (views == nullptr) return;
    // Gems lead to the shop and energy to its purchase view. For other ids nothing opens, and the
    // caller learns of the shortage only through its response.
    if (rewardId == CurrencyConstants::GEM) {
        if (ShopView* shop = views->Get<ShopView>()) shop->OpenPopupOnContent(CurrencyConstants::GEM);
    } else if (rewardId == CurrencyConstants::ENERGY) {
        views->ShowView<EnergyPurchaseView>();
    }
}

void DataManager::TellCounters(std::string_view rewardId) const {
    // The value is read back from the handler instead of being worked out from the amount, so the
    // counters show what the handler really holds.
    if (UIRewardUpdater* counters = UIRewardUpdater::Instance())
        counters->RaiseOnRewardChangeAction(rewardId, GetRewardValue(rewardId));
}

int DataManager::Read(std::string_view rewardId) {
    DataManager* wallet = Instance();
    // No wallet reads as 0, the same as an empty balance.
    return wallet == nullptr ? 0 : wallet->GetRewardValue(rewardId);
}

void DataManager::Write(std::string_view rewardId, int value) {
    DataManager* wallet = Instance();
    if (wallet == nullptr) {
        engine::Log::Warning("wallet: '" + std::string(rewardId) + "' set with no wallet");
        return;
    }
    int current = wallet->GetRewardValue(rewardId);
    // Setting is done by adding the difference, which may be negative: value 50 over a current 80
    // adds -30. The subtraction is done in unsigned because it wraps there, while a signed
    // difference of two far-apart values would overflow, which is undefined.
    wallet->AddRewardValue(
        rewardId, static_cast<int>(static_cast<unsigned>(value) - static_cast<unsigned>(current)), true);
}

std::vector<BaseDataHandler*> DataManager::LiveHandlers() const {
    std::vector<BaseDataHandler*> live;
    for (const auto& [section, entry] : handlerDict) {
        // Handlers destroyed since Initialize are skipped; the others keep the order of
        // _dataHandlers.
        if (BaseDataHandler* handler = entry.Get()) live.push_back(handler);
    }
    return live;
}

void DataManager::Initialize() {
    // Both tables are emptied so that Initialize can run again; otherwise a handler would find its
    // own ids already claimed and throw.
    _dataHandlerLookup.clear();
    handlerDict.clear();
    for (const engine::Weak<BaseDataHandler>& entry : _dataHandlers) {
        BaseDataHandler* handler = entry.Get();
        if (handler == nullptr) continue;
        handler->Init(_dataHandlerLookup);
        std::string section = handler->GetPrefsKey();
        // Section names are the keys of the saved maps, so two handlers with one name would
        // overwrite each other's text.
        for (const auto& [known, other] : handlerDict) {
            if (known == section)
                throw std::logic_error("wallet: two handlers share section '" + section + "'");
        }
        handlerDict.emplace_back(section, entry);
    }
}

void DataManager::GenerateDefaultData() {
    for (BaseDataHandler* handler : LiveHandlers()) {
        handler->InitializeDefaultData();
        std::string section = handler->GetPrefsKey();
        (handler->isCloudSync ? handlerDataDict : notCloudSyncDataDict).Set(section, handler->GetData());
        // Marks the section as filled, so a later CompleteLoading does not reset it.
        loadedSections_.insert(section);
    }
}

std::string DataManager::GetData() {
    for (BaseDataHandler* handler : LiveHandlers()) {
        // Refreshes only the sections of live synced handlers; whatever else the map holds from
        // the last SetData goes out unchanged.
        if (handler->isCloudSync) handlerDataDict.Set(handler->GetPrefsKey(), handler->GetData());
    }
    return handlerDataDict.ToJson();
}

std::string DataManager::GetNotSyncData() {
    for (BaseDataHandler* handler : LiveHandlers()) {
        if (!handler->isCloudSync) notCloudSyncDataDict.Set(handler->GetPrefsKey(), handler->GetData());
    }
    return notCloudSyncDataDict.ToJson();
}

void DataManager::SetData(std::string_view text) {
    handlerDataDict = ReadSections(text, true);  // sections no handler claims are written back as read
    ApplySections(handlerDataDict, true);
}

void DataManager::SetNotSyncData(std::string_view text) {
    notCloudSyncDataDict = ReadSections(text, false);
    ApplySections(notCloudSyncDataDict, false);
}

OrderedTextMap DataManager::ReadSections(std::string_view text, bool synced) const {
    std::string managerId = GetId();
    // The callback receives a section whose value is not a text and keeps it aside under the same
    // kind of key that ApplySections uses for one that fails to parse.
    return OrderedTextMap::ParseKeepingTexts(text, [&](const std::string& section, const std::string& bad) {
        DamagedSave::Keep(DamagedSave::PartKey(managerId, synced, section), bad, "is not a text");
    });
}

// Each section is read on its own: one that does not parse is kept aside and
// dropped from the map, so CompleteLoading gives only that one its defaults.
void DataManager::ApplySections(OrderedTextMap& sections, bool synced) {
    for (BaseDataHandler* handler : LiveHandlers()) {
        std::string section = handler->GetPrefsKey();
        const std::string* text = sections.Find(section);
        // A missing section is not marked as loaded, which leaves it to CompleteLoading.
        // isCloudSync is not consulted, so a section present in both parts ends with the text
        // applied last.
        if (text == nullptr) continue;
        try {
            handler->SetData(*text);
            loadedSections_.insert(section);
        } catch (const std::exception& error) {
            // Keep has to come before Erase: text points into the map, and erasing the section
            // would leave it dangling.
            DamagedSave::Keep(DamagedSave::PartKey(GetId(), synced, section), *text, error.what());
            sections.Erase(section);
        }
    }
}

void DataManager::CompleteLoading() {
    for (BaseDataHandler* handler : LiveHandlers()) {
        std::string section = handler->GetPrefsKey();
        // If "Gift" was read and "Currency" failed, only "Currency" gets its defaults here;
        // resetting "Gift" too would lose the gifts just loaded.
        if (loadedSections_.contains(section)) continue;
        handler->InitializeDefaultData();
        (handler->isCloudSync ? handlerDataDict : notCloudSyncDataDict).Set(section, handler->GetData());
        loadedSections_.insert(section);
    }
}

}  // namespace game
