#pragma once
#include <string_view>

#include "engine/content/ContentFile.h"
#include "engine/json/Json.h"

namespace game {

/// How many holders the item chain popup is built with, read from
/// content/UI/ItemInfoView.json. The grid must hold the longest category and
/// the bottom row the longest spawn or source list (ContentCheck::CheckItemInfo).
struct ItemInfoLayout {
    static constexpr std::string_view kContentFile = "UI/ItemInfoView";

    int gridHolderCount = 10;   // category entries, five to a row; > 0
    int bottomHolderCount = 6;  // items that make or are made by the shown one; > 0

    /// Throws engine::ContentError naming the asset and the field.
    static ItemInfoLayout Load(const engine::ContentFile& file) {
        ItemInfoLayout layout = file.Read<ItemInfoLayout>();
        if (layout.gridHolderCount <= 0)
            throw engine::ContentError(file.Name(), "gridHolderCount", "must be above 0");
        if (layout.bottomHolderCount <= 0)
            throw engine::ContentError(file.Name(), "bottomHolderCount", "must be above 0");
        return layout;
    }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ItemInfoLayout, gridHolderCount, bottomHolderCount)

}  // namespace game
