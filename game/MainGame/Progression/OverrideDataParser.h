#pragma once
#include <string_view>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/core/Behaviour.h"
#include "game/MainGame/Progression/ForceRewardBind.h"

namespace game {

/// The one-time grant on the first board entry: a player starting out gets
/// one of each bind's wallet id whose level the XP level reaches. It runs at
/// every board entry, before the feature gates are initialised, until it has
/// run once on this install ("HasParsedData" = 1).
///
/// The install flag alone is not enough: it is not in the cloud copy and is
/// wiped by signing out, so after a restore or a second sign-in it reads 0
/// again. What decides is the order level: a player whose order-level record
/// came from the save (this device's or a restored cloud copy) has been on
/// the board before and is left as they are, neither reset to order level 1
/// nor granted again. A component on the board object.
class OverrideDataParser final : public engine::Behaviour {
public:
    static constexpr const char* PREFS_KEY = "HasParsedData";
    static constexpr std::string_view kContentFile = "Progression/OverrideDataParser";

    std::vector<ForceRewardBind> forceRewardBinds;  // set by the scene builder

    /// Called by the board entry once the order level has loaded.
    void ParseDataForOldUsers();
    /// True when the order-level record was found in the save, not made at this entry.
    bool IsOldUser() const;

    bool HasParsed() const;
    void SetHasParsed(bool parsed);

    /// The binds of content/Progression/OverrideDataParser.json ({"forceRewardBinds":
    /// [{"level": 1, "itemId": {"stringId": "Gem"}}]}). Throws engine::ContentError
    /// naming the file and the field: a level below 1 or an empty id.
    static std::vector<ForceRewardBind> LoadForceRewardBinds(const engine::ContentFile& file);
};

}  // namespace game
