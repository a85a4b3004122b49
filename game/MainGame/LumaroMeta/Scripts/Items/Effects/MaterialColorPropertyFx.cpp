/*
 * PlayEffect starts the blend on the effect's own object. Each frame reads CurrentValue afresh,
 * moves it towards the target by the curve's value and applies the result, so no start colour is
 * saved. A curve value of 1 gives the target itself.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/MaterialColorPropertyFx.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace game {
namespace {

std::uint8_t Towards(std::uint8_t current, std::uint8_t target, float c) {
    // Computed in float because the difference may be negative, then truncated: 200 towards 101 at
    // 0.5 is 150.5, stored as 150.
    return static_cast<std::uint8_t>(static_cast<float>(current) +
                                     (static_cast<float>(target) - static_cast<float>(current)) * c);
}

std::string Text(engine::Color32 c) {
    return "RGBA(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

}  // namespace

void MaterialColorPropertyFx::PlayEffect() {
    StartCoroutine(EffectCoroutine());
}

engine::Routine MaterialColorPropertyFx::EffectCoroutine() {
    // Runs on this effect's own object: it stops with it, so `this` stays valid.
    const engine::Color32 target = materialProperty.PropertyValue();
    engine::Log::Info("Pl;ay" + Text(target));
    for (float t = 0.0f; t <= 1.0f;) {
        t += engine::Time::DeltaTime() / time;
        const engine::Color32 current = materialProperty.CurrentValue();
        // A curve may overshoot, and a factor outside 0..1 could push Towards out of the byte
        // range.
        const float c = engine::Clamp01(transparencyCurve.Evaluate(t));
        materialProperty.Apply(
            engine::Color32(Towards(current.r, target.r, c), Towards(current.g, target.g, c),
                            Towards(current.b, target.b, c), Towards(current.a, target.a, c)));
        co_await engine::NextFrame();
    }
    // The loop has already waited a frame after its last write, so the effect ends two frames
    // after it.
    co_await engine::NextFrame();
    EndEffect();
}

std::string MaterialColorPropertyFx::BoneName() const {
    return ValidBoneName(boneName, "Empty bonename at ", gameObject().name());
}

void MaterialColorPropertyFx::Set(engine::Renderer* target) {
    materialProperty.Init(target);
}

}  // namespace game
