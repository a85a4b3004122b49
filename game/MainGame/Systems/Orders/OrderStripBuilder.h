#pragma once
#include "engine/core/GameObject.h"
#include "game/MainGame/Systems/Orders/OrdersContent.h"

namespace game {

/// Adds the orders to a freshly made board: the level manager with its save
/// strategy, the XP gate, the serve flights and the strip's
/// cards inside the board canvas's "GameOrdersView". Called by the board
/// entry right after the board template is made, before its set-up runs.
///
/// Objects (stable paths for scripts), under CoreGameplay/Canvas/GameOrdersView:
///   Cards/Order/Serve        the serve button of the first ready card
///   Cards/Blocker            the blocker card, once made
class OrderStripBuilder final {
public:
    static void Attach(engine::GameObject& boardRoot, const OrdersContent& content);
    static engine::Template CardTemplate();
    static engine::Template BlockerTemplate();
};

}  // namespace game
