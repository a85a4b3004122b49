#pragma once
#include <memory>
#include <vector>

#include "engine/core/Weak.h"
#include "game/MainGame/Gameplay/AreaLock.h"
#include "game/MainGame/Gameplay/BoardAreaSO.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// Opens area 1 of the board at every entry and answers which areas are
/// locked. The story stores the next area to open in "BoardAreaUnlockId";
/// no flow of the board reads it yet. A manager of the board.
class BoardAreaManager final : public Manager<BoardAreaManager> {
public:
    static constexpr const char* boardAreaKey = "BoardAreaUnlockId";

    std::shared_ptr<BoardAreaSO> boardAreaSO;       // set by the board builder
    std::vector<engine::Weak<AreaLock>> areaLocks;  // the markers in the template

    void Initialize() { UnlockCells(); }
    /// Hides the markers of area 0 and takes the covers off area 1's cells.
    void UnlockCells();
    /// Throws std::runtime_error "BoardAreaId {id} Not Found In BoardAreaSO".
    const std::vector<CellDetails>& GetCellDetails(int areaId) const;
    void DisableLockIfAreaAlreadyUnlocked(int areaId);
    static bool IsBoxAreaUnlocked(int areaId) { return areaId < 2; }
    static bool IsAreaLocked(int areaId) { return areaId > 1; }
    static int BoardAreaData() { return 1; }
    static int ReadyToUnlockArea();
    static void SetReadyToUnlockArea(int area);
    static void UnlockNextArea(int area) { SetReadyToUnlockArea(area); }
};

}  // namespace game
