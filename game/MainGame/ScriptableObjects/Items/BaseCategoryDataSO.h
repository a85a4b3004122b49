#pragma once
#include <string>

#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// What every item category has: its id and its display name.
class BaseCategoryDataSO {
public:
    virtual ~BaseCategoryDataSO() = default;

    ComponentId categoryId;
    std::string categoryName;
};

}  // namespace game
