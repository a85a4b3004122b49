#pragma once
#include <cstdint>

namespace engine {

/// The frame clock, as the game reads it. Every timer of the game goes
/// through here, never through a wall clock, so pause and time scale just
/// work. Values belong to the current World; with none they read as zero.
class Time final {
public:
    static float DeltaTime();              // scaled seconds of this frame
    static float UnscaledDeltaTime();      // seconds of this frame, time scale ignored
    static double TimeSinceStart();        // scaled seconds since the world began
    static double UnscaledTime();          // unscaled seconds since the world began
    static double RealtimeSinceStartup();  // real seconds since the world began
    static std::int64_t FrameCount();      // 1 during the first frame
    static float TimeScale();
    static void SetTimeScale(float scale);  // 0 allowed; negatives become 0
};

/// The running values behind Time, owned by the World.
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    std::int64_t frameCount = 0;
    float timeScale = 1.0f;
};

}  // namespace engine
