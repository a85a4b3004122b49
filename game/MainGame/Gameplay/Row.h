#pragma once
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/Gameplay/Cell.h"

namespace game {

/// One row of the board: its cells in column order. Made by the board template.
struct Row {
    std::vector<engine::Weak<Cell>> cellList;
};

}  // namespace game
