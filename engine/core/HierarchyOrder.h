#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class World;

/// The order in which World::FindObjectsOfType lists components: scenes in
/// load order and the kept scene last, each tree depth first with an object's
/// own components before its children's. Registries of components that
/// register themselves (canvases, particle systems) sort by it where a tie in
/// drawing or hit order falls back to the hierarchy.
class HierarchyOrder final {
public:
    /// The component's place as a sortable key; empty when it is not in a
    /// loaded scene of world (another world's, or on an unattached template).
    static std::vector<int> KeyOf(World& world, const Component& component);

    /// The components of world among these, in hierarchy order.
    template <class T>
    static std::vector<T*> Sorted(World& world, const std::vector<T*>& components) {
        std::vector<std::pair<std::vector<int>, T*>> keyed;
        keyed.reserve(components.size());
        for (T* component : components) {
            std::vector<int> key = KeyOf(world, *component);
            if (!key.empty()) keyed.emplace_back(std::move(key), component);
        }
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T*> sorted;
        sorted.reserve(keyed.size());
        for (const auto& [key, component] : keyed)
            sorted.push_back(component);
        return sorted;
    }
};

}  // namespace engine
