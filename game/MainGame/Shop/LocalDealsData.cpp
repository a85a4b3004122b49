/*
 * Keeps a section's rotation in preferences as a due time and one index per set. Load merges what
 * was saved with the sets the content lists now and writes the result at once. Rotate and
 * SetNextDealTime change memory only, so their effect outlives the run only after Save.
 */
#include "game/MainGame/Shop/LocalDealsData.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/TimerUtility/CustomTime.h"

namespace game {

// Returns the first match as a pointer into dealsList, so adding or removing entries can leave it
// dangling.
LocalDealsDetails* LocalDealsData::Find(const std::string& setId) {
    for (LocalDealsDetails& entry : dealsList)
        if (entry.setId == setId) return &entry;
    return nullptr;
}

const LocalDealsDetails* LocalDealsData::Find(const std::string& setId) const {
    for (const LocalDealsDetails& entry : dealsList)
        if (entry.setId == setId) return &entry;
    return nullptr;
}

engine::DateTime LocalDealsData::NextDealTime() const {
    engine::DateTime moment;
    if (engine::DateTime::TryParse(nextDealTime, moment)) return moment;
    engine::Log::Warning("Shop schedule: unreadable next deal time '" + nextDealTime + "', due now");
    return CustomTime::Now();
}

void LocalDealsData::Rotate(const std::vector<SetSize>& sets) {
    for (const SetSize& set : sets) {
        LocalDealsDetails* entry = Find(set.first);
        if (entry == nullptr) continue;
        entry->index += 1;
        // With three deals the index runs -1, 0, 1, 2, 0; a set of size 0 is held at 0.
        if (entry->index > set.second - 1) entry->index = 0;
    }
}

bool LocalDealsData::TryRead(const std::string& key, LocalDealsData& out) {
    if (!engine::Prefs::HasKey(key)) return false;
    if (engine::json::TryRead(engine::Prefs::GetString(key, ""), out)) return true;
    engine::Log::Warning("Shop schedule under " + key + " does not read; starting anew");
    return false;
}

LocalDealsData LocalDealsData::Load(const std::string& key, const std::vector<SetStart>& sets, bool& created,
                                    std::optional<int> freshIndex) {
    LocalDealsData saved;
    LocalDealsData data;
    created = !TryRead(key, saved);
    if (created) {
        data.SetNextDealTime(CustomTime::Now());
        // freshIndex matters only here: a set added later to a saved schedule takes its own start
        // instead.
        for (const SetStart& set : sets)
            data.dealsList.push_back({set.first, freshIndex.value_or(set.second)});
    } else {
        data.nextDealTime = saved.nextDealTime;
        for (const SetStart& set : sets) {
            const LocalDealsDetails* entry = saved.Find(set.first);
            data.dealsList.push_back(entry != nullptr ? *entry : LocalDealsDetails{set.first, set.second});
        }
    }
    data.Save(key);
    return data;
}

void LocalDealsData::Save(const std::string& key) const {
    engine::Prefs::SetString(key, engine::json::Write(*this));
    engine::Prefs::Save();
}

}  // namespace game
