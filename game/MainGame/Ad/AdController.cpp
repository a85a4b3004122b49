/*
 * Counts down the rewarded ads each placement may still offer in its time window and keeps the
 * counts in Prefs as text. LoadContent gives the caps and Start may replace them with the remote
 * list. The saved record is read once, by Start or by an earlier question, whichever comes first.
 * Asking about a placement opens or refills its window, and OnAdWatched takes one ad from it.
 */
#include "game/MainGame/Ad/AdController.h"

#include <exception>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFile.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Analytics/RemoteConfigServiceManager.h"
#include "game/MainGame/RemoteConfig/AdControllerConfig.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/TimerUtility/TimeExtensions.h"

namespace game {
namespace {

double Now() {
    return TimeExtensions::GetTotalSeconds(CustomTime::UtcNow());
}

/// The content's shape of the controller's fields.
struct AdControllerContent {
    bool IsActive = true;
    std::vector<AdData> AdDatas;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdControllerContent, IsActive, AdDatas)

}  // namespace

void AdController::LoadContent(const engine::ContentFile& file) {
    AdControllerContent content = file.Read<AdControllerContent>();
    // The entries are checked before anything is assigned, so a throw leaves the former caps in
    // place.
    for (const AdData& data : content.AdDatas) {
        if (data.AdCount < 0) throw engine::ContentError(file.Name(), "AdDatas.AdCount", "is below 0");
        if (data.TimePeriodInMin < 0)
            throw engine::ContentError(file.Name(), "AdDatas.TimePeriodInMin", "is below 0");
    }
    IsActive = content.IsActive;
    AdDatas = content.AdDatas;
}

void AdController::Awake() {
    Manager<AdController>::Awake();
    if (!IsRegisteredInstance()) return;
    OnLoadingDone();
}

void AdController::Start() {
    if (!IsRegisteredInstance()) return;
    InitConfig();
    EnsureInit();
}

void AdController::InitConfig() {
    RemoteConfigServiceManager* remoteConfigs = RemoteConfigServiceManager::Instance();
    AdControllerConfig* config =
        remoteConfigs != nullptr ? remoteConfigs->GetConfig<AdControllerConfig>() : nullptr;
    // An enabled remote list replaces the content's list whole. A placement it does not name then
    // has no entry, and IsAdAvailable answers false for it.
    if (config == nullptr || !config->configData.isEnable) return;
    IsActive = true;
    AdDatas = config->configData.AdDataList;
}

void AdController::EnsureInit() {
    if (initialised_) return;
    // A second reading would put the saved text over counts that have changed in memory since.
    initialised_ = true;
    Init();
}

void AdController::Init() {
    const std::string text = engine::Prefs::GetString(AD_DATA_PLAYERPREF_KEY, "");
    // No text means no record yet: an empty one is saved at once.
    if (text.empty()) {
        playerData = AdControllerPlayerData{};
        SavaData();
        return;
    }
    try {
        playerData = AdControllerPlayerData::FromText(text);
    } catch (const std::exception& error) {
        // The caps restart from full; the next save writes a sound record over it.
        engine::Log::Error(std::string("ads: the saved caps do not read (") + error.what() +
                           "); starting with none");
        playerData = AdControllerPlayerData{};
    }
}

void AdController::SavaData() {
    engine::Prefs::SetString(AD_DATA_PLAYERPREF_KEY, playerData.ToText());
}

bool AdController::IsTimePeriodOver(const AdPlayerData& entry, const AdData& data, double now) const {
    // Times are in seconds and the period in minutes: with 30 minutes, a window begun at 1000 is
    // over from 2800 on.
    return now - entry.startTime >= static_cast<double>(data.TimePeriodInMin) * 60.0;
}

int AdController::GetRemainingAdCount(AdLocation location, const AdData& data) {
    EnsureInit();
    const double now = Now();
    AdPlayerData* entry = playerData.GetAdPlayerData(location);
    // The first question about a placement opens its window now, with the full count.
    if (entry == nullptr) {
        playerData.AddData(location, AdPlayerData{now, data.AdCount});
        SavaData();
        return data.AdCount;
    }
    if (IsTimePeriodOver(*entry, data, now)) {
        // Kept in memory only: the next save writes it.
        entry->remainingAdCount = data.AdCount;
        // The new window starts at this question, not where the old one ended: with 30 minutes,
        // asking 45 minutes after the start begins the next window at minute 45.
        entry->startTime = now;
    }
    return entry->remainingAdCount;
}

int AdController::GetRemainingAdCount(AdLocation location) {
    for (const AdData& data : AdDatas)
        if (data.adLocation == location) return GetRemainingAdCount(location, data);
    return 0;
}

bool AdController::IsAdAvailable(AdLocation location) {
    // With caps off the record is not touched, so no window starts.
    if (!IsActive) return true;
    for (const AdData& data : AdDatas)
        if (data.adLocation == location && GetRemainingAdCount(location, data) > 0) return true;
    return false;
}

void AdController::OnAdWatched(AdLocation location) {
    if (!IsActive) return;
    EnsureInit();
    AdPlayerData* entry = playerData.GetAdPlayerData(location);
    // The entry comes from an earlier question about the placement; without one there is no count
    // to lower.
    if (entry == nullptr) return;
    --entry->remainingAdCount;
    // This also writes a refill that GetRemainingAdCount has left in memory.
    SavaData();
}

}  // namespace game
