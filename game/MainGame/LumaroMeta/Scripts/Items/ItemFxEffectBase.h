#pragma once
#include <functional>

#include "engine/core/Behaviour.h"

namespace game {

/// One effect a story item plays when it is set or unset: a fade, a clip, a
/// material change. Init runs once before the first play; PlayEffect calls
/// its end action (the last one given) when the effect has run, inside the
/// call for an instant effect.
class ItemFxEffectBase : public engine::Behaviour {
public:
    std::function<void()> onEffectEnd;

    virtual void Init() {}
    virtual void PlayEffect() = 0;

protected:
    void EndEffect() {
        if (onEffectEnd) onEffectEnd();
    }
};

}  // namespace game
