#include "game/MainGame/FX/ItemInAnimation.h"

namespace game {

void ItemInAnimation::PlayItemAnimation(engine::Transform& item, engine::Vector3, engine::Vector3 end,
                                        std::function<void()> endAction) {
    item.SetPosition(end);
    if (endAction) endAction();
}

void ItemInAnimation::PlayItemAnimationWithAction(engine::Transform& item, engine::Vector3 end,
                                                  std::function<void()> action) {
    PlayItemAnimation(item, item.position(), end, std::move(action));
}

void ItemInAnimation::PlayWrongDropAnimation(engine::Transform& item, engine::Vector3 end,
                                             std::function<void()> endAction) {
    PlayItemAnimation(item, item.position(), end, std::move(endAction));
}

}  // namespace game
