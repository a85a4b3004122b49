#pragma once
#include <memory>
#include <vector>

#include "engine/math/RandomGenerator.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class World;

/// Advances every running tween once a frame, after the behaviours' update,
/// and kills the ones whose target object was destroyed. One per World: it
/// hooks itself into the current World on first use and starts empty again
/// when the World changes. Tweens never shift the game's shared random
/// sequence: shakes draw from this runner's own generator.
class TweenRunner final {
public:
    /// The runner of the current World (made on first use).
    static TweenRunner& Current();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    void Add(std::shared_ptr<TweenCore> tween);
    /// Kills the running top-level tweens of a target; returns how many.
    int Kill(const void* targetKey, bool complete);
    int KillAll(bool complete);
    /// Stops every tween without a callback: a restart, or a World gone.
    void AbandonAll();
    bool IsTweening(const void* targetKey) const;
    int ActiveCount() const;  // running top-level tweens, sequences counted once

    RandomGenerator& random() { return random_; }

    void Update();

private:
    explicit TweenRunner(World* world);

    World* world_ = nullptr;
    std::weak_ptr<void> worldAlive_;  // expires with the World's system list
    int systemToken_ = 0;
    std::vector<std::shared_ptr<TweenCore>> tweens_;  // in creation order; dead ones pruned after each update
    RandomGenerator random_;
};

}  // namespace engine
