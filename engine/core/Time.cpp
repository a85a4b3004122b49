/*
 * Reads the clock values of the current World, which World::Step advances once at the start of
 * each frame. Nothing is stored here, so replacing the world also replaces the clock.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {
namespace {

const TimeState* State() {
    World* world = World::Current();
    return world != nullptr ? &world->time() : nullptr;
}

}  // namespace

float Time::DeltaTime() {
    return State() ? State()->deltaTime : 0.0f;
}
float Time::UnscaledDeltaTime() {
    return State() ? State()->unscaledDeltaTime : 0.0f;
}
double Time::TimeSinceStart() {
    return State() ? State()->time : 0.0;
}
double Time::UnscaledTime() {
    return State() ? State()->unscaledTime : 0.0;
}
double Time::RealtimeSinceStartup() {
    return State() ? State()->realtime : 0.0;
}
std::int64_t Time::FrameCount() {
    return State() ? State()->frameCount : 0;
}
// With no world this reads 1, the normal speed, where the other getters read 0.
float Time::TimeScale() {
    return State() ? State()->timeScale : 1.0f;
}

// Step has already worked out this frame's delta, so a new scale shows in DeltaTime from the next
// frame. The comparison also turns NaN into 0.
void Time::SetTimeScale(float scale) {
    World* world = World::Current();
    if (world != nullptr) world->time().timeScale = scale > 0.0f ? scale : 0.0f;
}

}  // namespace engine
