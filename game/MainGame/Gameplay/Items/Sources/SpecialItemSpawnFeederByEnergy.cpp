/*
 * Keeps one running spawn count per category and answers with a special item whenever that count
 * is a multiple of an entry's requiredEnergyCount. The categories come from content and must be in
 * place before Init, which lays the saved counts over them. Each later request raises the count,
 * picks the item and writes the counters back to the prefs.
 */
#include "game/MainGame/Gameplay/Items/Sources/SpecialItemSpawnFeederByEnergy.h"

#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace game {

void SpecialItemSpawnFeederByEnergy::Awake() {
    Manager::Awake();
    // An instance that Manager::Awake did not leave registered loads no counters.
    if (IsRegisteredInstance()) Init();
}

void SpecialItemSpawnFeederByEnergy::Init() {
    std::string text = engine::Prefs::GetString(prefsKey, "");
    if (text.empty() || engine::json::IsNothing(text)) return;
    engine::json::Value saved;
    try {
        saved = engine::json::Parse(text);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("feeder: saved counters not read (") + error.what() + ")");
        return;
    }
    if (!saved.is_array()) return;
    // Saved counts are matched by category id, not by position, so reordered content keeps its
    // counts. Requirements and item ids stay those of the content, malformed elements are skipped,
    // and if an id is saved twice the later integer count wins.
    for (CategoryData& category : categoryDatas) {
        for (const engine::json::Value& element : saved) {
            if (!element.is_object() || !element.contains("categoryId")) continue;
            const engine::json::Value& id = element.at("categoryId");
            if (!id.is_object() || !id.contains("stringId") || !id.at("stringId").is_string()) continue;
            if (!(category.categoryId.stringId == id.at("stringId").get<std::string>())) continue;
            const engine::json::Value& count = element.value("noEnergySpend", engine::json::Value());
            if (count.is_number_integer()) category.noEnergySpend = count.get<int>();
        }
    }
}

std::optional<std::string> SpecialItemSpawnFeederByEnergy::GetSpecialItem(const std::string& categoryId) {
    itemId.clear();
    for (CategoryData& category : categoryDatas) {
        if (!(category.categoryId.stringId == categoryId)) continue;
        category.noEnergySpend += 1;
        for (const SpecialItemSpawnData& entry : category.specialItemSpawnDatas) {
            // The first matching entry in list order wins: with 5 listed before 10, the tenth
            // spawn gives the item of 5. The test for at least 1 also keeps the modulo from
            // dividing by zero.
            if (entry.requiredEnergyCount >= 1 && category.noEnergySpend % entry.requiredEnergyCount == 0) {
                itemId = entry.itemId.stringId;
                break;
            }
        }
        break;
    }
    SaveData();
    if (itemId.empty()) return std::nullopt;
    return itemId;
}

void SpecialItemSpawnFeederByEnergy::SaveData() const {
    engine::Prefs::SetString(prefsKey, engine::json::Dump(engine::json::Value(categoryDatas)));
}

std::vector<SpecialItemSpawnFeederByEnergy::CategoryData> SpecialItemSpawnFeederByEnergy::LoadCategories(
    const engine::json::Value& json, const std::string& asset) {
    std::vector<CategoryData> categories;
    try {
        categories = json.get<std::vector<CategoryData>>();
    } catch (const std::exception& error) {
        throw engine::ContentError(asset, "categoryDatas", error.what());
    }
    // The error path names the category's index but not the entry's, so a fault in any entry of
    // the second category reads categoryDatas[1].
    for (std::size_t c = 0; c < categories.size(); ++c) {
        std::string where = "categoryDatas[" + std::to_string(c) + "]";
        for (const SpecialItemSpawnData& entry : categories[c].specialItemSpawnDatas) {
            if (entry.requiredEnergyCount < 1)
                throw engine::ContentError(asset, where + ".requiredEnergyCount", "is below 1");
            if (entry.itemId.IsEmpty()) throw engine::ContentError(asset, where + ".itemId", "is empty");
        }
    }
    return categories;
}

}  // namespace game
