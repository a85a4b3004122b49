/*
 * Keeps what the player spends of energy, coins and gems, summed per day, session and level in one
 * saved record. LoadData fills the handler from that record, or from the older separate keys when
 * there is none; Init then listens to the wallet, and each drop in a balance goes through AddSpend
 * into the saved record. SaveData writes the handler's own three containers back as a whole. The
 * save manager and the wallet are looked up at each use, since either may be absent.
 */
#include "game/MainGame/Analytics/AnalyticsDataHandler.h"

#include <cstdint>
#include <optional>

#include "engine/core/Log.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/DataManagement/SerializeUtility.h"
#include "game/MainGame/Reward/CurrencyConstants.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/TimerUtility/TimeHandler.h"

namespace game {
namespace {

// A spend container of an older version, or none when absent or damaged.
std::optional<CurrencyDataContainer> OlderContainer(const char* key) {
    // Each older container is read on its own, so a damaged one costs only its own span: the parse
    // error is logged and the other two still load.
    std::string text = SerializeUtility::RetrieveAndErasePrefs<std::string>(key);
    if (engine::json::IsNothing(text)) return std::nullopt;
    try {
        return engine::json::Read<CurrencyDataContainer>(text);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("analytics: older ") + key + " dropped: " + error.what());
        return std::nullopt;
    }
}

// Has to name the same currencies that Init registers, because OnDestroy deregisters by walking
// this list.
const char* const kCounted[] = {CurrencyConstants::ENERGY, CurrencyConstants::COIN, CurrencyConstants::GEM};

}  // namespace

void AnalyticsDataHandler::LoadData() {
    GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance();
    std::optional<AnalyticsDataSaveConfig> saved =
        saves != nullptr ? saves->GetAnalyticsDataSaveConfig() : std::nullopt;
    // Migration runs only when no record is found, so older keys never override a newer save.
    analyticsDataSaveConfig = saved.has_value() ? *saved : Migrated();
    // A span missing from the record leaves the handler's container as it was.
    if (analyticsDataSaveConfig._dayAnalyticsDataPref)
        dayAnalyticsData = *analyticsDataSaveConfig._dayAnalyticsDataPref;
    if (analyticsDataSaveConfig._sessionAnalyticsDataPref)
        sessionAnalyticsData = *analyticsDataSaveConfig._sessionAnalyticsDataPref;
    if (analyticsDataSaveConfig._levelAnalyticsDataPref)
        levelAnalyticsData = *analyticsDataSaveConfig._levelAnalyticsDataPref;
}

void AnalyticsDataHandler::Init() {
    DataManager* wallet = DataManager::Instance();
    // Without a wallet listening_ stays false, so a later call can still register; once
    // registered, further calls do nothing, which keeps a spend from being counted twice.
    if (wallet == nullptr || listening_) return;
    listening_ = true;
    // The callbacks hold a Weak instead of this, so one that runs after the handler is gone does
    // nothing. The plain this passed beside it is the key that OnDestroy deregisters with.
    engine::Weak<AnalyticsDataHandler> weak(this);
    wallet->RegisterOnRewardItemChange(CurrencyConstants::ENERGY, this, [weak](int oldValue, int newValue) {
        if (AnalyticsDataHandler* self = weak.Get()) self->AddEnergyData(oldValue, newValue);
    });
    wallet->RegisterOnRewardItemChange(CurrencyConstants::COIN, this, [weak](int oldValue, int newValue) {
        if (AnalyticsDataHandler* self = weak.Get()) self->AddCoinsData(oldValue, newValue);
    });
    wallet->RegisterOnRewardItemChange(CurrencyConstants::GEM, this, [weak](int oldValue, int newValue) {
        if (AnalyticsDataHandler* self = weak.Get()) self->AddGemsData(oldValue, newValue);
    });
}

void AnalyticsDataHandler::OnDestroy() {
    DataManager* wallet = DataManager::Instance();
    if (wallet == nullptr || !listening_) return;
    for (const char* id : kCounted)
        wallet->DeregisterOnRewardItemChange(id, this);
}

void AnalyticsDataHandler::SaveData() {
    // Only the three containers are replaced; the day count, session count and day start go out as
    // analyticsDataSaveConfig holds them.
    analyticsDataSaveConfig._dayAnalyticsDataPref = dayAnalyticsData;
    analyticsDataSaveConfig._sessionAnalyticsDataPref = sessionAnalyticsData;
    analyticsDataSaveConfig._levelAnalyticsDataPref = levelAnalyticsData;
    if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance()) {
        saves->SaveAnalyticsDataSaveConfig(analyticsDataSaveConfig);
        return;
    }
    engine::Log::Error("analytics: no GlobalDataSavingManager to save the record");
}

void AnalyticsDataHandler::AddEnergyData(int oldValue, int newValue) {
    AddSpend(CurrencyConstants::ENERGY, oldValue, newValue);
}

void AnalyticsDataHandler::AddCoinsData(int oldValue, int newValue) {
    AddSpend(CurrencyConstants::COIN, oldValue, newValue);
}

void AnalyticsDataHandler::AddGemsData(int oldValue, int newValue) {
    AddSpend(CurrencyConstants::GEM, oldValue, newValue);
}

void AnalyticsDataHandler::AddSpend(const char* currencyId, int oldValue, int newValue) {
    // Only a drop counts as spending: 50 to 30 adds 20, while a gain or an unchanged balance stops
    // here.
    if (newValue >= oldValue) return;
    GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance();
    if (saves == nullptr) return;
    // The saved record, read afresh: the game clock and the start-up write it too.
    AnalyticsDataSaveConfig record = saves->GetAnalyticsDataSaveConfig().value_or(analyticsDataSaveConfig);
    const ComponentId id(currencyId);
    const int spent = oldValue - newValue;
    // The same amount goes into all three spans, as each covers its own period. A span the record
    // doesn't have is skipped, not created.
    for (std::optional<CurrencyDataContainer>* span :
         {&record._dayAnalyticsDataPref, &record._sessionAnalyticsDataPref,
          &record._levelAnalyticsDataPref}) {
        if (span->has_value()) (*span)->AddCurrency(id, spent);
    }
    saves->SaveAnalyticsDataSaveConfig(record);
}

AnalyticsDataSaveConfig AnalyticsDataHandler::Migrated() {
    AnalyticsDataSaveConfig record;
    record._dayAnalyticsDataPref = OlderContainer(DAY_ANALYTICS_DATA_KEY);
    record._sessionAnalyticsDataPref = OlderContainer(SESSION_ANALYTICS_DATA_KEY);
    record._levelAnalyticsDataPref = OlderContainer(LEVEL_ANALYTICS_DATA_KEY);
    // Both counts start at 0 when the older key is absent.
    record.playerDayCount = SerializeUtility::RetrieveAndErasePrefs<std::int32_t>(PLAYER_DAY_COUNT, 0);
    record.playerSessionCount =
        SerializeUtility::RetrieveAndErasePrefs<std::int32_t>(PLAYER_SESSION_COUNT, 0);
    // A new installation starts with today as its day start: left empty, the
    // second start of the same day would count a new day.
    std::optional<std::string> dayStart =
        SerializeUtility::RetrieveAndErasePrefs<std::optional<std::string>>(GAME_START_TIME);
    record.gameStartTime = dayStart.has_value() ? *dayStart : TimeHandler::TodayDateText();
    return record;
}

// A record without a day start reads as "", so callers can't tell it from one stored empty.
std::string AnalyticsDataHandler::GameStartTimeOf(const AnalyticsDataSaveConfig& record) {
    return record.gameStartTime.value_or("");
}

void AnalyticsDataHandler::SetGameStartTime(AnalyticsDataSaveConfig& record, const std::string& dayStart) {
    record.gameStartTime = dayStart;
}

}  // namespace game
