#pragma once
#include <memory>

#include "engine/content/ContentFolder.h"
#include "game/MainGame/FX/BoardFxDataSO.h"
#include "game/MainGame/Gameplay/BoardAreaSO.h"
#include "game/MainGame/Gameplay/BoardTemplateData.h"
#include "game/MainGame/Gameplay/Items/Sources/SpecialItemSpawnFeederByEnergy.h"
#include "game/MainGame/ScriptableObjects/Items/BoardItemsDataSO.h"
#include "game/MainGame/ScriptableObjects/Items/IdBindSO.h"
#include "game/MainGame/Systems/Storage/StoragePurchaseDataSO.h"

namespace game {

/// Everything the board template is built from: the item definitions, the
/// stand-ins for unknown ids, the areas and the board's shape with its
/// starting items. Loaded once and shared by every board entry.
struct BoardContent {
    std::shared_ptr<BoardItemsDataSO> items;
    std::shared_ptr<IdBindSO> idBind;
    std::shared_ptr<BoardAreaSO> areas;
    BoardTemplateData shape;
    std::shared_ptr<BoardItemsDataSO> sources;  // energy sources; none: the board has no sources
    std::vector<SpecialItemSpawnFeederByEnergy::CategoryData> feederCategories;
    std::shared_ptr<BoardItemsDataSO> stackedSources;  // stacked, breakable and static sources; may be none
    std::shared_ptr<BoardItemsDataSO> specialItems;    // special and timer-special chests; may be none
    std::shared_ptr<BoardItemsDataSO> specials;        // collectables, packages, boosters, ...; may be none
    std::shared_ptr<StoragePurchaseDataSO> storage;    // slots and prices; none: the storage's defaults
    std::shared_ptr<const BoardFxDataSO> fx;  // motion and effects; none: items move at once, no effects

    /// Reads Items/BoardItems, Items/SourceItems, Items/StackedSources (when there),
    /// Items/SpecialItems (its feeder categories follow the sources'), Items/SpecialSources
    /// (when there), Items/IdBindSO, Board/BoardAreaSO, Board/BoardTemplate and
    /// Storage/StorageDataSO, and FX/BoardFx with FX/Particles (when there); throws
    /// engine::ContentError on any fault.
    static BoardContent Load(const engine::ContentFolder& folder);
};

}  // namespace game
