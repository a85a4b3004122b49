#pragma once
#include <memory>
#include <vector>

#include "game/MainGame/ScriptableObjects/Items/PackageItemDataSO.h"

namespace game {

/// The board packages the shop's package section sells, in order: every
/// package definition of the board's content.
struct PackageCategoryDataSO {
    std::vector<std::shared_ptr<const PackageItemDataSO>> packageItemDatas;
};

}  // namespace game
