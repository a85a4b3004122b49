#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/json/Json.h"

namespace game {

/// One quick spawn button of the board's tester panel.
struct DebugSpawnButtonData {
    std::string label;
    std::string itemId;
    int itemType = 0;  // an ItemType; 0 = the item's own kind
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DebugSpawnButtonData, label, itemId, itemType)

/// The tester tools' authored values, read from content/Debug/DebugTools.json:
/// whether the hidden order-win gesture may work in this build (canHelp; off
/// in what ships), the item spawner's three lists of kinds and its quick
/// buttons. Read once per scene build.
struct DebugToolsContent {
    static constexpr std::string_view kContentFile = "Debug/DebugTools";

    bool canHelp = false;
    std::vector<std::string> optionDataListWithWrapped;
    std::vector<std::string> optionDataListWithAll;
    std::vector<std::string> optionDataListWithBubble;
    std::vector<DebugSpawnButtonData> spawnButtons;

    /// Throws engine::ContentError naming the asset and the field: an empty
    /// kind list, a kind other than "None", "Bubble" and "Wrapped", a spawn
    /// button without item or with an unknown kind.
    static DebugToolsContent Load(const engine::ContentFile& file);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DebugToolsContent, canHelp, optionDataListWithWrapped,
                                                optionDataListWithAll, optionDataListWithBubble, spawnButtons)

}  // namespace game
