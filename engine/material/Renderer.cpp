/*
 * Gives a renderer a default material, named after its game object, when it has no shared one;
 * copying goes through the slot's own setters.
 */
#include "engine/material/Renderer.h"

#include "engine/core/GameObject.h"

namespace engine {

Renderer::Renderer(const Renderer& other) : Behaviour(other) {
    materials.SetSharedMaterial(other.materials.sharedMaterial());
    materials.SetPropertyBlock(other.materials.PropertyBlock());
}

Material* Renderer::material() {
    if (materials.sharedMaterial() == nullptr)
        materials.SetMaterial(Material::Create(gameObject().name() + " (Default)"));
    return materials.material();
}

}  // namespace engine
