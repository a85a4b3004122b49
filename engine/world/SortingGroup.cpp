/*
 * Decides how an object sorts against the world by walking up its parents and taking the outermost
 * active group, so groups nested inside it have no say at that level. The layer is stored by name
 * and resolved on each read, so a name registered later takes effect without touching the group.
 */
#include "engine/world/SortingGroup.h"

#include <algorithm>

#include "engine/world/CreationOrder.h"
#include "engine/world/SortingLayers.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {

SortingGroup::SortingGroup() : creation_(CreationOrder::Next()) {}

// Written out so that the copy takes its own creation number; a field added to the class must be
// added here too, or copies lose it.
SortingGroup::SortingGroup(const SortingGroup& other)
    : Behaviour(other),
      sortingLayerName(other.sortingLayerName),
      sortingOrder(other.sortingOrder),
      creation_(CreationOrder::Next()) {}

int SortingGroup::sortingLayerID() const {
    return SortingLayers::Resolve(sortingLayerName);
}

void SortingGroup::SetSortingLayerID(int id) {
    sortingLayerName = SortingLayers::IDToName(id);
}

std::vector<SortingGroup*> SortingGroup::ChainOf(const GameObject& object) {
    std::vector<SortingGroup*> chain;
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        SortingGroup* group = at->GetComponent<SortingGroup>();
        if (group != nullptr && group->isActiveAndEnabled()) chain.push_back(group);
    }
    // The walk up meets the innermost group first, and callers rely on front() being the
    // outermost.
    std::reverse(chain.begin(), chain.end());
    return chain;
}

std::pair<int, int> SortingGroup::TopSortingOf(const GameObject& object) {
    std::vector<SortingGroup*> chain = ChainOf(object);
    if (!chain.empty()) {
        return {SortingLayers::GetLayerValueFromID(chain.front()->sortingLayerID()),
                chain.front()->sortingOrder};
    }
    if (const SpriteRenderer* renderer = object.GetComponent<SpriteRenderer>()) {
        return {SortingLayers::GetLayerValueFromID(renderer->sortingLayerID()), renderer->sortingOrder};
    }
    return {0, 0};
}

}  // namespace engine
