#pragma once
#include <functional>

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

class BaseItem;

/// The pop of an item appearing on the board: it snaps to its cell and grows
/// from small to its size over `seconds`. A manager of the board; its pops
/// stop with it.
class ItemSpawnAnimation final : public Manager<ItemSpawnAnimation> {
public:
    float seconds = 0.25f;  // game time of one pop

    void PlayItemSpawnAnimation(BaseItem& item, std::function<void()> endAction, bool isReverse);
    void PlayItemSpawnAnimation(engine::Transform& itemTransform, std::function<void()> endAction,
                                bool isReverse);
    void StopAllAnimation();

private:
    engine::Routine Pop(engine::Weak<engine::GameObject> target, engine::Vector3 scale,
                        std::function<void()> endAction);
};

}  // namespace game
