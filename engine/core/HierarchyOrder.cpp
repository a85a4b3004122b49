/*
 * Turns a component's position in the scene tree into a list of integers whose lexicographic order
 * is the hierarchy order.
 */
#include "engine/core/HierarchyOrder.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

std::vector<int> HierarchyOrder::KeyOf(World& world, const Component& component) {
    const GameObject& object = component.gameObject();
    const Scene* scene = object.scene();
    if (scene == nullptr) return {};
    int rank = -1;
    const std::vector<std::unique_ptr<Scene>>& scenes = world.scenes();
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i].get() == scene) rank = static_cast<int>(i);
    }
    // Ranks one past the listed scenes: with three of them, 0 to 2, the kept scene gets 3.
    if (rank < 0 && scene == &world.DontDestroyScene()) rank = static_cast<int>(scenes.size());
    if (rank < 0) return {};

    std::vector<int> key;
    // Gathered from the object up to its root, then reversed so the scene rank leads. Slot 2 on
    // child 1 of root 3 in scene 0 gives {0, 3, 1, -1, 2}.
    for (const GameObject* o = &object; o != nullptr; o = o->parent())
        key.push_back(o->GetSiblingIndex());
    key.push_back(rank);
    std::reverse(key.begin(), key.end());
    // Below every child's index: the object's own components come before its children.
    key.push_back(-1);
    const std::vector<std::unique_ptr<Component>>& components = object.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i].get() == &component) key.push_back(static_cast<int>(i));
    }
    return key;
}

}  // namespace engine
