#pragma once
#include "engine/core/GameObject.h"
#include "game/MainGame/Gameplay/BoardContent.h"

namespace game {

/// The physics layers of the board: the input surface the event system sees,
/// and the items, cells and covers the mover's own rays look for.
struct BoardLayers {
    static constexpr int Input = 8;
    static constexpr int Item = 9;
    static constexpr int Cell = 10;
    static constexpr int Cover = 11;
    static void Name();  // gives the layers their names; harmless twice
};

/// Builds the board template from its content: the managers of the board
/// (each on its own object under "CoreGameplay/Managers"), the rows of
/// cells with their covers and area markers, the selection frame, the item
/// container, the input surface and the info bar. Template objects:
///   CoreGameplay/BoardParent/Board              BoardManager
///   CoreGameplay/BoardParent/Board/Cell_<r>_<c>  Cell, collider; Cover child on locked cells
///   CoreGameplay/BoardParent/Items              ItemsFactory (made items live here)
///   CoreGameplay/Input                          BoardItemMover on a collider behind the board
///   CoreGameplay/Canvas/InfoBar                 MiniInfoView: Picture, Info, Heading, Description, Timer,
///                                               Sell, Delete, Undo, Collect, Unlock, GreyUnlock, Ad,
///                                               BubbleAd, Skip, UnlockCost, BubbleClaim
///   CoreGameplay/Canvas/StorageMiniView         the storage box left of the info bar (drop target, opens the
///   storage) CoreGameplay/Canvas/StorageMainView         the storage popup: Panel/Content holds the slots
class BoardBuilder final {
public:
    static engine::Template Make(const BoardContent& content);
};

}  // namespace game
