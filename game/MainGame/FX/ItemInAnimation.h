#pragma once
#include <functional>

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// Item flights on the board. Until the curved flights exist each one lands
/// at once: the item stands at its end and the end action runs inside the
/// call. A manager of the board.
class ItemInAnimation final : public Manager<ItemInAnimation> {
public:
    void PlayItemAnimation(engine::Transform& item, engine::Vector3 start, engine::Vector3 end,
                           std::function<void()> endAction);
    void PlayItemAnimationWithAction(engine::Transform& item, engine::Vector3 end,
                                     std::function<void()> action);
    void PlayWrongDropAnimation(engine::Transform& item, engine::Vector3 end,
                                std::function<void()> endAction);
};

}  // namespace game
