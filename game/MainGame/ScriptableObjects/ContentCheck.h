#pragma once
#include <vector>

#include "engine/content/ContentFolder.h"
#include "game/MainGame/Gameplay/BoardContent.h"
#include "game/MainGame/Progression/ExperienceLevelData.h"
#include "game/MainGame/Systems/Orders/OrdersContent.h"

namespace game {

/// The checks that span several assets, run once the board, the orders and
/// the experience table are loaded: each asset checks its own fields when
/// it loads, these check that the assets agree. Plain static functions; a
/// fault throws engine::ContentError naming the asset and the field, so bad
/// content stops the game at start-up instead of on a player's board.
class ContentCheck final {
public:
    /// Every check below, in the order a reader would look for the fault.
    static void Check(const engine::ContentFolder& folder, const BoardContent& board,
                      const OrdersContent& orders, const std::vector<ExperienceLevelData>& experience);
    /// Loads the board, the orders and the experience table from the folder, then checks them.
    static void CheckFolder(const engine::ContentFolder& folder);

    /// Item chains of every definition set: no id is defined twice, every
    /// next id is defined one level up, every id has a sprite (a PNG or its
    /// sidecar under Sprites/Items) and the stand-ins reach the highest level.
    static void CheckItems(const engine::ContentFolder& folder, const BoardContent& board);
    /// Area cells lie on the board, each cell in exactly one area, area 1
    /// exists, row 0 is the longest, every starting record names a defined
    /// item and every cell of a locked area holds one.
    static void CheckBoard(const BoardContent& board);
    /// Spawn tables name defined items; spawn tables and cooldown schedules
    /// cover every order level; every order's items can be made from what the
    /// sources hand out by its level; customers are listed.
    static void CheckOrders(const BoardContent& board, const OrdersContent& orders);
    /// The gates of progressList name real levels, and the experience the
    /// orders before a gated level pay reaches the experience level it asks for.
    static void CheckProgress(const OrdersContent& orders,
                              const std::vector<ExperienceLevelData>& experience);
    /// Every reward of the experience levels, the order levels and the orders has a picture
    /// (Sprites/Items/<id>.png, or Sprites/<id>.png for a currency).
    static void CheckRewardPictures(const engine::ContentFolder& folder, const OrdersContent& orders,
                                    const std::vector<ExperienceLevelData>& experience);
    /// The bubbles' own table and every default remote one have a price for
    /// each item level.
    static void CheckBubblePrices(const engine::ContentFolder& folder, const BoardContent& board);
    /// Every package names defined items, and its totalDrops lies between
    /// what its entries' minimums hand out and what their caps allow.
    static void CheckPackages(const BoardContent& board);
    /// The item chain popup holds every category in its grid and every spawn
    /// or source list in its bottom row; each category's sources are defined.
    static void CheckItemInfo(const engine::ContentFolder& folder, const BoardContent& board);
};

}  // namespace game
