#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

/// One visible step of a story item's change: a fade, a clip, a material
/// value. Placed on the item object or below it and listed in one or more of
/// the item's effect lists; the item calls Init once, then plays it. Every
/// play ends exactly once through EndEffect: inside PlayEffect for an instant
/// effect, later for a timed one. Lives as long as its item object.
class ItemFxEffectBase : public engine::Behaviour {
public:
    std::string naeme;                   // an authored label; named in the animator effect's logs
    std::function<void()> _onEffectEnd;  // set by whoever plays the effect, just before

    virtual void Init() = 0;
    virtual void PlayEffect() = 0;
    /// Plays with this end action in place of the one set before.
    void PlayEffect(std::function<void()> onEnd);
    /// Signals the end of the current play.
    virtual void EndEffect();
};

}  // namespace game
