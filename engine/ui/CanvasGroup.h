#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;

/// Settings shared by a whole subtree of the canvas: its alpha multiplies the
/// drawn alpha of every graphic below it, interactable = false makes every
/// selectable below it inert, blocksRaycasts = false lets pointers pass
/// through the whole subtree. Nested groups combine unless ignoreParentGroups.
/// A disabled group has no effect. Lives on any canvas object.
class CanvasGroup final : public Behaviour {
public:
    float alpha = 1.0f;  // 0..1
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// The combined effect of the enabled groups on object and its parents.
    static float AlphaFor(const GameObject& object);
    static bool InteractableFor(const GameObject& object);
    static bool BlocksRaycastsFor(const GameObject& object);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasGroup>(*this); }
};

}  // namespace engine
