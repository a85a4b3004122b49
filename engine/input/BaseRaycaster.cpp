/*
 * Keeps one shared list of weak references to raycasters: OnEnable adds, OnDisable removes, and
 * All returns those active at the time of the call.
 */
#include "engine/input/BaseRaycaster.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Weak<BaseRaycaster>>& Registry() {
    static std::vector<Weak<BaseRaycaster>> registry;
    return registry;
}

}  // namespace

std::vector<BaseRaycaster*> BaseRaycaster::All() {
    std::vector<Weak<BaseRaycaster>>& registry = Registry();
    // Dead entries go first, so the loop below can use Get without a null check.
    std::erase_if(registry, [](const Weak<BaseRaycaster>& weak) { return weak.Get() == nullptr; });
    std::vector<BaseRaycaster*> all;
    all.reserve(registry.size());
    for (const Weak<BaseRaycaster>& weak : registry) {
        BaseRaycaster* raycaster = weak.Get();
        if (raycaster->isActiveAndEnabled()) all.push_back(raycaster);
    }
    return all;
}

void BaseRaycaster::OnEnable() {
    std::vector<Weak<BaseRaycaster>>& registry = Registry();
    // A raycaster already listed keeps its place and is not asked twice.
    bool listed = std::any_of(registry.begin(), registry.end(),
                              [this](const Weak<BaseRaycaster>& weak) { return weak.Get() == this; });
    if (!listed) registry.emplace_back(this);
}

void BaseRaycaster::OnDisable() {
    std::erase_if(Registry(), [this](const Weak<BaseRaycaster>& weak) {
        return weak.Get() == this || weak.Get() == nullptr;
    });
}

}  // namespace engine
