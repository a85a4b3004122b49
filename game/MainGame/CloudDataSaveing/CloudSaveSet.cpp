/*
 * Picks the stored records that travel between this device and the cloud, and checks that they
 * read before they are sent or taken over. One table drives the three passes: LocalTexts collects
 * what is fit to upload, ProblemWith judges a server copy, and WriteLocal stores it. WriteLocal
 * checks nothing itself, so ProblemWith has to return "" for the same data first. The check
 * functions turn exceptions into a text, where "" means the record reads.
 */
#include "game/MainGame/CloudDataSaveing/CloudSaveSet.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/DataManagement/GameData.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/DataManagement/OrderedTextMap.h"

namespace game {
namespace {

template <class T>
std::string Reads(std::string_view text) {
    try {
        engine::json::Read<T>(text);
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

/// A data manager's synced part: an object of texts, each one JSON.
std::string ReadsManagerText(std::string_view text) {
    try {
        // The outer object gives each section as a text, and that text is parsed again as JSON of
        // its own. Without the second pass a broken section inside a well-formed object would go
        // unnoticed.
        const OrderedTextMap sections = OrderedTextMap::Parse(text);
        for (const auto& [section, json] : sections.Entries())
            engine::json::Parse(json);
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

/// The board side's synced part: an object of save-strategy entries, each the
/// strategy's record (board, storage, order level) or null, as the game saves it.
std::string ReadsGameData(std::string_view text) {
    try {
        engine::json::Value root = engine::json::Parse(text);
        if (!root.is_object()) throw engine::json::JsonError("", "is not an object");
        for (const auto& [strategy, entry] : root.items()) {
            if (entry.is_null()) continue;
            try {
                engine::json::FromValue<GameData>(entry);
            } catch (const engine::json::JsonError& error) {
                // The inner error knows just the field within the record. The strategy is put in
                // front of it, so the text returned below tells which entry failed.
                throw engine::json::JsonError(engine::json::detail::JoinField(strategy, error.Field()),
                                              error.Reason());
            }
        }
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

/// The currencies of a wallet text: id -> amount. Throws JsonError when they do not read.
std::map<std::string, int> Currencies(std::string_view walletText) {
    OrderedTextMap sections = OrderedTextMap::Parse(walletText);
    const std::string* section = sections.Find(PrefsKeys::Data::Currency);
    if (section == nullptr) throw engine::json::JsonError(PrefsKeys::Data::Currency, "is missing");
    engine::json::Value currencies = engine::json::Parse(*section);
    if (!currencies.is_object()) throw engine::json::JsonError(PrefsKeys::Data::Currency, "is not an object");
    std::map<std::string, int> amounts;
    for (const auto& [id, entry] : currencies.items()) {
        if (!entry.is_object()) throw engine::json::JsonError(id, "is not an object");
        // An entry {"value": 120} gives 120, while {} and {"value": null} both give 0. A value of
        // 1.5 is refused, with the id and ".value" as the field.
        auto value = entry.find("value");
        if (value == entry.end() || value->is_null()) {
            amounts[id] = 0;
            continue;
        }
        if (!value->is_number_integer())
            throw engine::json::JsonError(id + ".value", "is not a whole number");
        amounts[id] = value->get<int>();
    }
    return amounts;
}

// The general check covers the sections first; Currencies then adds what a wallet needs beyond
// that, a currency section with whole amounts.
std::string ReadsWallet(std::string_view text) {
    std::string problem = ReadsManagerText(text);
    if (!problem.empty()) return problem;
    try {
        Currencies(text);
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

// Built on the first call and shared by reference afterwards. LocalTexts returns its records in
// this order. The last three rows have no check, so a caller has to test the pointer before using
// it.
const std::vector<CloudSaveSet::Row>& CloudSaveSet::Rows() {
    static const std::vector<Row> rows = {
        {PrefsKeys::Sync_Currency, &ReadsWallet, true},
        {PrefsKeys::Sync_PlayerData, &ReadsGameData, true},
        {PrefsKeys::BONUS_BANK_PLAYER_DATA, &Reads<BonusBankPlayerData>, false},
        {PrefsKeys::DAILY_TASK_PLAYER_DATA, &Reads<DailyTaskSystemPlayerData>, false},
        {PrefsKeys::DAILY_DEALS, &Reads<std::vector<LocalDealPlayerData>>, false},
        {PrefsKeys::SUPER_CHARGE_OFFER_PLAYER_DATA, &Reads<SuperChargeOfferPlayerData>, false},
        {PrefsKeys::FLASH_SALE, &Reads<LocalFlashSalePlayerData>, false},
        {PrefsKeys::BALLOON_RISE_EVENT_PLAYER_DATA, &Reads<BalloonRisePlayerData>, false},
        {PrefsKeys::TUTORIAL_DATA_KEY, &Reads<std::vector<TutorialPlayerData>>, false},
        {PrefsKeys::Setting_And_ProfileConfig, &Reads<SettingAndProfileConfig>, false},
        {PrefsKeys::DISCOVERY_DATA_KEY, &Reads<DiscoveryPlayerData>, false},
        {PrefsKeys::ALL_IAP_OFFER_PLAYER_DATA, &Reads<AllIAPOfferPlayerData>, false},
        {PrefsKeys::TREASURE_HUNT_PROGRESS, nullptr, false},
        {PrefsKeys::DAILY_REWARD_PLAYER_DATA, nullptr, false},
        {PrefsKeys::Meta_Player_Data, nullptr, false},
    };
    return rows;
}

std::vector<std::pair<std::string, std::string>> CloudSaveSet::LocalTexts() {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const Row& row : Rows()) {
        if (!engine::Prefs::HasKey(row.key)) continue;
        std::string text = engine::Prefs::GetString(row.key);
        // Left out before the check, so a record that was never saved causes no warning.
        if (IsNothing(text)) continue;
        if (row.check != nullptr) {
            if (std::string problem = row.check(text); !problem.empty()) {
                engine::Log::Warning("[CloudSave] " + row.key + " does not read, not uploaded: " + problem);
                continue;
            }
        }
        texts.emplace_back(row.key, std::move(text));
    }
    return texts;
}

std::string CloudSaveSet::ProblemWith(const ServerData& server) {
    // The loop below passes over absent records, so a missing wallet has to be caught here.
    if (!server.contains(PrefsKeys::Sync_Currency))
        return std::string(PrefsKeys::Sync_Currency) + " is missing";
    for (const Row& row : Rows()) {
        auto found = server.find(row.key);
        if (found == server.end() || row.check == nullptr || IsNothing(found->second.value)) continue;
        if (std::string problem = row.check(found->second.value); !problem.empty())
            return row.key + ": " + problem;
    }
    return "";
}

void CloudSaveSet::WriteLocal(const ServerData& server) {
    // Walks the table and not the server's map, so a server key outside the table is never
    // written. If the server holds just the wallet, that row is set, Sync_PlayerData stays as it
    // is, and the other thirteen keys are deleted.
    for (const Row& row : Rows()) {
        auto found = server.find(row.key);
        const bool held = found != server.end() && !IsNothing(found->second.value);
        if (held)
            engine::Prefs::SetString(row.key, found->second.value);
        else if (!row.dataManager)
            engine::Prefs::DeleteKey(row.key);
    }
}

// A currency that is not in the wallet gives "-", but one listed without a value gives "0",
// because Currencies fills in that amount.
std::string CloudSaveSet::WalletAmount(std::string_view walletText, const std::string& currency) {
    try {
        std::map<std::string, int> amounts = Currencies(walletText);
        auto found = amounts.find(currency);
        return found == amounts.end() ? "-" : std::to_string(found->second);
    } catch (const std::exception&) {
        return "-";
    }
}

}  // namespace game
