#pragma once

namespace engine {

class Animator;

/// The per-world list of enabled animators and the AfterUpdate system that
/// steps them. Internal to engine/anim: Animator joins in OnEnable and leaves
/// in OnDisable. The list lives inside the world's system, so it goes with the
/// world and a later world starts with a fresh one.
class AnimatorSystem final {
public:
    static void Add(Animator& animator);
    static void Remove(Animator& animator);
};

}  // namespace engine
