#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentFile.h"
#include "game/Developer/IdBinding.h"

namespace developer {

/// A developer's item-id migration table: every binding, and the item and
/// source ones apart. Another type than the board's stand-in table of the
/// same name (game::IdBindSO); the two share only the name.
struct IdBindSO {
    std::vector<IdBinding> allIdBindings;
    std::vector<IdBinding> itemIdBindings;
    std::vector<IdBinding> sourceIdBindings;

    /// ListExtensions::GetNewId over allIdBindings.
    std::string GetNewId(std::string_view oldId) const;
    /// Writes the JSON text of allIdBindings to the error log, to copy from there.
    void MakeJSON() const;

    /// Throws engine::ContentError naming the asset and the field: a binding without old id.
    static IdBindSO Load(const engine::ContentFile& file);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IdBindSO, allIdBindings, itemIdBindings, sourceIdBindings)

}  // namespace developer
