#pragma once
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"

namespace game {

/// The definition of a plain mergeable item: the coins it sells for.
class SimpleItemDataSO final : public BaseItemDataSO {
public:
    static constexpr const char* DESCRIPTION_1 = "Merge two items to spawn next tier item or remove it";
    static constexpr const char* DESCRIPTION_2 = "Merge two items to spawn next tier item";

    int sellAmount = 0;  // coins paid on a sale and taken back on its undo; >= 0

    std::string Description() const override { return isDeletable ? DESCRIPTION_1 : DESCRIPTION_2; }
};

}  // namespace game
