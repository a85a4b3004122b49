/*
 * Turns one authored effect into a running particle system. Apply copies the settings across and
 * derives a few, such as the stop action and the fade, while MakeTemplate wraps Apply in a build
 * function, so templates and live systems get the same look.
 */
#include "game/MainGame/FX/FxParticleData.h"

namespace game {

void FxParticleData::Apply(engine::ParticleSystem& system) const {
    using PS = engine::ParticleSystem;
    system.main.duration = duration;
    system.main.loop = loop;
    system.main.startLifetime = PS::FloatRange(startLifetime.x, startLifetime.y);
    system.main.startSpeed = PS::FloatRange(startSpeed.x, startSpeed.y);
    system.main.startSize = PS::FloatRange(startSize.x, startSize.y);
    system.main.startRotation = PS::FloatRange(startRotation.x, startRotation.y);
    system.main.startColor = startColor;
    system.main.gravityModifier = gravityModifier;
    system.main.simulationSpace = PS::SimulationSpace::World;
    system.main.playOnAwake = playOnAwake;
    system.main.stopAction = destroyWhenDone ? PS::StopAction::Destroy : PS::StopAction::None;
    system.emission.rateOverTime = rateOverTime;
    // The loop below appends, so without this a second Apply on the same system would double its
    // bursts.
    system.emission.bursts.clear();
    for (engine::Vector2 burst : bursts)
        system.emission.bursts.push_back({burst.x, static_cast<int>(burst.y)});
    // Values other than 1 and 2 fall back to a point.
    system.shape.shapeType = shape == 1   ? PS::ShapeType::Circle
                             : shape == 2 ? PS::ShapeType::Box
                                          : PS::ShapeType::Point;
    system.shape.radius = radius;
    system.shape.boxSize = boxSize;
    system.sizeOverLifetime.enabled = sizeOverLifetime.Length() > 0;
    system.sizeOverLifetime.size = sizeOverLifetime;
    system.colorOverLifetime.enabled = true;
    // The alpha of endColor goes into the alpha keys alone. With the default (1, 1, 1, 0) the tint
    // stays white and alpha is 0.5 at half life.
    system.colorOverLifetime.color =
        engine::Gradient({{engine::Color::White(), 0.0f}, {endColor.WithAlpha(1.0f), 1.0f}},
                         {{1.0f, 0.0f}, {endColor.a, 1.0f}});
    system.renderer.spriteName = sprite;
    system.renderer.sortingOrder = sortingOrder;
}

engine::Template FxParticleData::MakeTemplate() const {
    // The lambda holds its own copy, so the template may outlive this object.
    FxParticleData data = *this;
    return engine::Template{
        name, [data](engine::GameObject& root) { data.Apply(root.AddComponent<engine::ParticleSystem>()); }};
}

}  // namespace game
