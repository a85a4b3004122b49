#include "game/MainGame/ScriptableObjects/Items/IdBindSO.h"

#include <charconv>

#include "engine/core/Log.h"
#include "game/MainGame/ScriptableObjects/Items/BoardItemsDataSO.h"

namespace game {

int IdBindSO::GetLevelNumber(std::string_view itemId) {
    std::size_t underscore = itemId.find('_');
    // Once these tests pass the first character is 'L', so the underscore sits at 1 or later and
    // the length underscore - 1 below cannot wrap around.
    if (itemId.empty() || itemId.front() != 'L' || underscore == std::string_view::npos) return 1;
    std::string_view digits = itemId.substr(1, underscore - 1);
    int level = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // The end check refuses leftovers: "L4x_Name" reads a 4 but stops at the x, so it counts as
    // level 1.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return 1;
    return level;
}

std::shared_ptr<BaseItemDataSO> IdBindSO::GetReplacementItemData(std::string_view itemId) const {
    engine::Log::Error("GetReplacementItemData: " + std::string(itemId));
    if (baseItemDataSOs.empty()) return nullptr;
    // A level of 0 or below has no entry of its own: it takes the first.
    int level = std::max(1, GetLevelNumber(itemId));
    // With three entries, level 2 takes index 1, while level 3 and above take the last one.
    if (static_cast<std::size_t>(level) < baseItemDataSOs.size()) return baseItemDataSOs[level - 1];
    return baseItemDataSOs.back();
}

std::shared_ptr<IdBindSO> IdBindSO::Load(const engine::ContentFile& file, const BoardItemsDataSO& items) {
    std::vector<std::string> ids = file.ReadField<std::vector<std::string>>("baseItemDataSOs");
    if (ids.empty()) throw engine::ContentError(file.Name(), "baseItemDataSOs", "is empty");
    auto bind = std::make_shared<IdBindSO>();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        std::shared_ptr<BaseItemDataSO> item = items.FindBaseItemDataSO(ids[i]);
        if (item == nullptr)
            throw engine::ContentError(file.Name(), "baseItemDataSOs[" + std::to_string(i) + "]",
                                       "'" + ids[i] + "' has no definition");
        bind->baseItemDataSOs.push_back(std::move(item));
    }
    return bind;
}

}  // namespace game
