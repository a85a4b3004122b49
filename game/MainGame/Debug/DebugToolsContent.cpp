/*
 * Reads the tester tools' content and checks it before handing it out; the first bad value throws
 * a ContentError naming the file and field.
 */
#include "game/MainGame/Debug/DebugToolsContent.h"

#include "game/MainGame/Gameplay/Items/ItemType.h"

namespace game {
namespace {

// The comparison is exact, so "bubble" is refused. The spellings equal kNone, kBubble and kWrapped
// in TempUICallBackManager and must change together with them.
void CheckKinds(const engine::ContentFile& file, const char* field, const std::vector<std::string>& kinds) {
    if (kinds.empty()) throw engine::ContentError(file.Name(), field, "is empty");
    for (const std::string& kind : kinds)
        if (kind != "None" && kind != "Bubble" && kind != "Wrapped")
            throw engine::ContentError(file.Name(), field,
                                       "holds \"" + kind + "\"; kinds are None, Bubble, Wrapped");
}

}  // namespace

DebugToolsContent DebugToolsContent::Load(const engine::ContentFile& file) {
    DebugToolsContent content = file.Read<DebugToolsContent>();
    CheckKinds(file, "optionDataListWithWrapped", content.optionDataListWithWrapped);
    CheckKinds(file, "optionDataListWithAll", content.optionDataListWithAll);
    CheckKinds(file, "optionDataListWithBubble", content.optionDataListWithBubble);
    for (std::size_t i = 0; i < content.spawnButtons.size(); ++i) {
        const DebugSpawnButtonData& button = content.spawnButtons[i];
        // Counts from zero: a third button without an id is reported as spawnButtons[2].itemId.
        const std::string field = "spawnButtons[" + std::to_string(i) + "]";
        if (button.itemId.empty()) throw engine::ContentError(file.Name(), field + ".itemId", "is empty");
        // BuildBoard casts this number straight to ItemType, relying on this check. A kind
        // numbered above DogRescueCollectable is refused until the bound is raised.
        if (button.itemType < 0 || button.itemType > static_cast<int>(ItemType::DogRescueCollectable))
            throw engine::ContentError(file.Name(), field + ".itemType", "is not an item kind");
    }
    return content;
}

}  // namespace game
