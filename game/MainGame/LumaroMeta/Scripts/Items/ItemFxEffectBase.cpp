#include "game/MainGame/LumaroMeta/Scripts/Items/ItemFxEffectBase.h"

namespace game {

void ItemFxEffectBase::PlayEffect(std::function<void()> onEnd) {
    _onEffectEnd = std::move(onEnd);
    PlayEffect();
}

void ItemFxEffectBase::EndEffect() {
    // A copy: the end action may play this effect again and replace it.
    std::function<void()> onEnd = _onEffectEnd;
    if (onEnd) onEnd();
}

}  // namespace game
