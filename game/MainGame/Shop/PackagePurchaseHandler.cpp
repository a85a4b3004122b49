/*
 * Holds one record of remaining purchases per package, in the same order as the package list.
 * Start loads the saved list or refills it, and a day change during the run refills it through the
 * event subscribed in OnEnable. Code that changes a record through GetPlayerDataAccordingToItem
 * must call SaveData itself.
 */
#include "game/MainGame/Shop/PackagePurchaseHandler.h"

#include "engine/core/Log.h"
#include "game/MainGame/Shop/PackageView.h"
#include "game/MainGame/TimerUtility/TimeHandler.h"

namespace game {

void PackagePurchaseHandler::Awake() {
    Manager<PackagePurchaseHandler>::Awake();
    OnLoadingDone();
}

void PackagePurchaseHandler::Start() {
    if (IsRegisteredInstance()) Init();
}

void PackagePurchaseHandler::OnEnable() {
    // The subscription is kept in dayChanged_ so that OnDisable can end it; the weak handle covers
    // a handler already gone.
    dayChanged_ = TimeHandler::OnDayChangedEvent.Add([weak = engine::Weak<PackagePurchaseHandler>(this)] {
        if (PackagePurchaseHandler* self = weak.Get()) self->ResetData();
    });
}

void PackagePurchaseHandler::OnDisable() {
    dayChanged_.Reset();
}

void PackagePurchaseHandler::Init() {
    TimeHandler* time = TimeHandler::Instance();
    // Checked before the saved list is read, since yesterday's list could match the packages and
    // bring back its used-up stock.
    if (time != nullptr && time->IsDayChanged()) {
        ResetData();
        return;
    }
    std::vector<PackagePurchasePlayerData> saved;
    const std::string text = savedList.Value();
    if (text.empty() || !engine::json::TryRead(text, saved) || !Matches(saved)) {
        if (!text.empty())
            engine::Log::Warning("Package purchases saved do not match the packages; full stock again");
        ResetData();
        return;
    }
    _packagePlayerDatasList = std::move(saved);
}

// Compares ids by position, so even reordered packages count as a mismatch and refill the stock.
bool PackagePurchaseHandler::Matches(const std::vector<PackagePurchasePlayerData>& list) const {
    if (list.size() != _packageCategoryDataSO.packageItemDatas.size()) return false;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].itemId != _packageCategoryDataSO.packageItemDatas[i]->itemId.stringId) return false;
    return true;
}

void PackagePurchaseHandler::ResetData() {
    _packagePlayerDatasList.clear();
    for (const std::shared_ptr<const PackageItemDataSO>& package : _packageCategoryDataSO.packageItemDatas)
        _packagePlayerDatasList.push_back({package->itemId.stringId, package->stock});
    SaveData();
    // The cards do not watch the records, so a built section must be told to bring its buy buttons
    // back.
    if (PackageView* section = view.Get()) section->ResetPurchaseButtons();
}

void PackagePurchaseHandler::SaveData() {
    savedList.SetValue(engine::json::Write(_packagePlayerDatasList));
}

PackagePurchasePlayerData* PackagePurchaseHandler::GetPlayerDataAccordingToItem(const std::string& itemId) {
    for (PackagePurchasePlayerData& record : _packagePlayerDatasList)
        if (record.itemId == itemId) return &record;
    return nullptr;
}

}  // namespace game
