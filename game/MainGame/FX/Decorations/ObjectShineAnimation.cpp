/*
 * Gives a picture its own material and moves a highlight over it by writing that material's
 * properties each frame. Prepare must come before DoAnim for a sweep to show, since Sweep writes
 * only to the material stored there. IsShown is for the caller to ask; DoAnim itself checks only
 * that this component is active and enabled.
 */
#include "game/MainGame/FX/Decorations/ObjectShineAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"

namespace game {

void ObjectShineAnimation::Prepare() {
    target = &gameObject();
    if (engine::SpriteRenderer* renderer = GetComponent<engine::SpriteRenderer>()) {
        const engine::MaterialPtr& shared = renderer->materials.sharedMaterial();
        // Sweep writes into the material, so a shared one would make every picture using it shine
        // together.
        mat = shared != nullptr ? shared->Copy() : engine::Material::Create("Shine");
        renderer->materials.SetMaterial(mat);
    } else if (engine::Image* image = GetComponent<engine::Image>()) {
        mat = image->material != nullptr ? image->material->Copy() : engine::Material::Create("UI/Shine");
        image->material = mat;
    }
}

bool ObjectShineAnimation::IsShown() const {
    engine::GameObject* parent = parentObject.Get();
    return gameObject().activeInHierarchy() && (parent == nullptr || parent->activeInHierarchy());
}

void ObjectShineAnimation::DoAnim() {
    if (isActiveAndEnabled()) StartCoroutine(Sweep());
}

engine::Routine ObjectShineAnimation::Sweep() {
    float rate = 1.0f / std::max(speed, 1e-4f);
    for (float t = 0.0f; t < 1.0f;) {
        t += engine::Time::UnscaledDeltaTime() * rate;
        if (engine::Material* material = mat.get()) {
            material->SetFloat(distortstr, distortion);
            material->SetFloat(strengthstr, strength);
            // Maps the curve value onto the range: with the default -0.2 to 1.2, a value of 0.5
            // gives -0.2 + 1.4 * 0.5 = 0.5.
            material->SetFloat(
                posstr, positionRange.x + (positionRange.y - positionRange.x) * motionCurve.Evaluate(t));
        }
        co_await engine::NextFrame();
    }
}

}  // namespace game
