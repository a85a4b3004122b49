/*
 * Steps the active animators of the current world in its AfterUpdate phase. The first Add in a
 * world creates a list and registers the system function that steps it; later Add and Remove calls
 * edit that list. Entries are weak, so the list keeps no animator alive, and dead ones are pruned
 * after each pass.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {

struct AnimatorList {
    World* world = nullptr;
    std::vector<Weak<Animator>> animators;

    void StepAll() {
        // A snapshot: an animator's callbacks may enable, disable or destroy others.
        std::vector<Weak<Animator>> snapshot = animators;
        float scaled = Time::DeltaTime();
        float unscaled = Time::UnscaledDeltaTime();
        for (const Weak<Animator>& weak : snapshot) {
            // Checked at the animator's own turn, so one that an earlier step destroyed or
            // disabled is skipped.
            Animator* animator = weak.Get();
            if (animator == nullptr || !animator->isActiveAndEnabled()) continue;
            animator->Step(animator->useUnscaledTime ? unscaled : scaled);
        }
        std::erase_if(animators, [](const Weak<Animator>& w) { return w.Get() == nullptr; });
    }
};

// Owned by the world's system function: expires when the world is destroyed.
std::weak_ptr<AnimatorList> current;

std::shared_ptr<AnimatorList> ListOfCurrentWorld(bool create) {
    World* world = World::Current();
    std::shared_ptr<AnimatorList> list = current.lock();
    if (list != nullptr && list->world == world) return list;
    if (!create || world == nullptr) return nullptr;
    list = std::make_shared<AnimatorList>();
    list->world = world;
    // The lambda's copy is the lasting owner; current is weak and would not keep the list alive.
    world->AddSystem(FramePhase::AfterUpdate, [list] { list->StepAll(); });
    current = list;
    return list;
}

}  // namespace

void AnimatorSystem::Add(Animator& animator) {
    std::shared_ptr<AnimatorList> list = ListOfCurrentWorld(true);
    if (list == nullptr) return;
    for (const Weak<Animator>& known : list->animators) {
        if (known.Get() == &animator) return;
    }
    list->animators.emplace_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    std::shared_ptr<AnimatorList> list = ListOfCurrentWorld(false);
    if (list == nullptr) return;
    std::erase_if(list->animators, [&](const Weak<Animator>& w) { return w.Is(&animator); });
}

}  // namespace engine
