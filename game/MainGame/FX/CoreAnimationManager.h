#pragma once
#include <memory>

#include "engine/core/Weak.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

class ItemInAnimation;
class ItemSpawnAnimation;
class ItemSlideAnimation;
class OrderItemServeAnimation;
class ItemStorageOutAnimation;
class WobbleAnimation;
class CoreItemMergingAnimation;
struct BoardFxDataSO;

/// Holds the board's shared animation components; the board, its items, the
/// drop rules, the storage and the gift view reach them only through here.
/// Made with the board (CoreAnimationBuilder sets the references) and gone
/// with it. Each accessor is empty before the board is built and after it is gone.
class CoreAnimationManager final : public Manager<CoreAnimationManager> {
public:
    engine::Weak<ItemInAnimation> itemInAnimation;
    engine::Weak<ItemSpawnAnimation> itemSpawnAnimation;
    engine::Weak<ItemSlideAnimation> itemSlideAnimation;
    engine::Weak<OrderItemServeAnimation> orderItemServeAnimation;
    engine::Weak<ItemStorageOutAnimation> itemStorageOutAnimation;
    engine::Weak<WobbleAnimation> wobbleAnimation;
    engine::Weak<CoreItemMergingAnimation> coreItemMergingAnimation;
    std::shared_ptr<const BoardFxDataSO> fx;  // the tuning the board was built with

    /// The live board's effect tuning, or none (no board, or a board built without effects).
    static const BoardFxDataSO* Fx();

    static ItemInAnimation* ItemIn();
    static ItemSpawnAnimation* Spawn();
    static ItemSlideAnimation* Slide();
    static OrderItemServeAnimation* Serve();
    static ItemStorageOutAnimation* StorageOut();
    static WobbleAnimation* Wobble();
    static CoreItemMergingAnimation* Particles();
};

}  // namespace game
