/*
 * Pairs ids with starting amounts by position. Load refuses a list where that pairing would be
 * incomplete or ambiguous, and GetDefaultValue then finds an id's index and reads the amount
 * there.
 */
#include "game/MainGame/Reward/Managers/DataManagers/RewardIdsSO.h"

#include <set>
#include <string>

#include "engine/content/ContentError.h"

namespace game {

int RewardIdsSO::GetDefaultValue(std::string_view id) const {
    for (std::size_t i = 0; i < rewardIds.size(); ++i) {
        // The bounds test covers a list filled without Load, where amounts may be fewer than ids.
        if (rewardIds[i].Equals(id)) return i < defaultValue.size() ? defaultValue[i] : 0;
    }
    return 0;
}

RewardIdsSO RewardIdsSO::Load(const engine::ContentFile& file) {
    RewardIdsSO ids = file.Read<RewardIdsSO>();
    // A file that omits defaultValue reads it as empty, so it stops here unless rewardIds is empty
    // too.
    if (ids.defaultValue.size() != ids.rewardIds.size())
        throw engine::ContentError(file.Name(), "defaultValue", "must have one amount per reward id");
    std::set<std::string> seen;
    for (const ComponentId& id : ids.rewardIds) {
        if (id.IsEmpty() || id.IsNone())
            throw engine::ContentError(file.Name(), "rewardIds", "holds an empty id");
        if (!seen.insert(id.stringId).second)
            throw engine::ContentError(file.Name(), "rewardIds", "lists '" + id.stringId + "' twice");
    }
    return ids;
}

}  // namespace game
