/*
 * Decides, once per stored flag, whether a player gets the configured wallet items.
 * ParseDataForOldUsers checks the flag, then the two managers, then where the order level came
 * from, and pays the matching binds or nothing. Either outcome sets the flag; the postponed return
 * leaves it unset so that a later call decides.
 */
#include "game/MainGame/Progression/OverrideDataParser.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Systems/Orders/CoreLevelManager.h"

namespace game {

void OverrideDataParser::ParseDataForOldUsers() {
    if (HasParsed()) return;
    CoreLevelManager* levels = CoreLevelManager::Instance();
    DataManager* wallet = DataManager::Instance();
    if (levels == nullptr || wallet == nullptr) {
        // Deciding without the order level could grant twice: try at the next entry.
        engine::Log::Warning("OverrideDataParser: no order level or wallet yet; grant postponed");
        return;
    }
    if (IsOldUser()) {
        engine::Log::Info("OverrideDataParser: order level " + std::to_string(levels->CurrentLevelNo()) +
                          " came from the save; nothing granted");
    } else {
        // Read once before the loop, so the grants themselves can't change which binds match. At
        // XP level 3, binds of level 1 and 3 pay and one of level 5 does not.
        int xpLevel = DataManager::ExperienceLevel();
        for (const ForceRewardBind& bind : forceRewardBinds)
            if (bind.level <= xpLevel)
                wallet->AddRewardValue(bind.itemId.stringId, 1, true);  // counters follow
    }
    SetHasParsed(true);
}

// A missing manager also answers false, the same as a new player, so the caller has to test for it
// first.
bool OverrideDataParser::IsOldUser() const {
    CoreLevelManager* levels = CoreLevelManager::Instance();
    return levels != nullptr && levels->IsLevelRecordFromSave();
}

// An absent key reads as 0, which means not parsed.
bool OverrideDataParser::HasParsed() const {
    return engine::Prefs::GetInt(PREFS_KEY, 0) == 1;
}

void OverrideDataParser::SetHasParsed(bool parsed) {
    engine::Prefs::SetInt(PREFS_KEY, parsed ? 1 : 0);
}

std::vector<ForceRewardBind> OverrideDataParser::LoadForceRewardBinds(const engine::ContentFile& file) {
    std::vector<ForceRewardBind> binds = file.ReadField<std::vector<ForceRewardBind>>("forceRewardBinds");
    // An empty list passes these checks and grants nothing.
    for (size_t i = 0; i < binds.size(); ++i) {
        std::string field = "forceRewardBinds[" + std::to_string(i) + "]";
        if (binds[i].level < 1)
            throw engine::ContentError(file.Name(), field + ".level", "must be at least 1");
        if (binds[i].itemId.IsEmpty() || binds[i].itemId.IsNone())
            throw engine::ContentError(file.Name(), field + ".itemId", "names no wallet id");
    }
    return binds;
}

}  // namespace game
