#pragma once
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

namespace engine {

/// Makes tweens and stops them. Every tween made here starts running at once
/// on the current World's TweenRunner (it first moves in the next frame
/// update, after the behaviours' Update) and needs no handle kept. Transform
/// tweens take the transform as their target: they stop when its object is
/// destroyed and Tweens::Kill(&transform) stops them. Punches and shakes work
/// on local values, ease linearly along their own path and end exactly where
/// they began.
class Tweens final {
public:
    /// Any value through a getter and a setter: float, int, Vector2, Vector3
    /// or Color (T is taken from endValue). Give it a target when the setter
    /// writes into an object: `.SetTarget(&image)`.
    template <class T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T endValue, float seconds);
    /// A float alpha (a canvas group's, say).
    static Tween Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float endAlpha,
                      float seconds);
    /// The alpha channel of a colour; the other channels are read anew on
    /// every write, so a colour tween may run alongside.
    static Tween FadeColor(std::function<Color()> getColor, std::function<void(Color)> setColor,
                           float endAlpha, float seconds);
    /// Calls `callback` after `seconds` (game time unless SetUpdate(true)).
    static Tween DelayedCall(float seconds, std::function<void()> callback);

    static Tween Move(Transform& transform, Vector3 end, float seconds);  // world position
    static Tween MoveX(Transform& transform, float end, float seconds);
    static Tween MoveY(Transform& transform, float end, float seconds);
    static Tween MoveZ(Transform& transform, float end, float seconds);
    static Tween LocalMove(Transform& transform, Vector3 end, float seconds);
    static Tween LocalMoveX(Transform& transform, float end, float seconds);
    static Tween LocalMoveY(Transform& transform, float end, float seconds);
    static Tween LocalMoveZ(Transform& transform, float end, float seconds);
    static Tween Scale(Transform& transform, Vector3 end, float seconds);  // local scale
    static Tween Scale(Transform& transform, float end, float seconds);    // the same on every axis
    static Tween ScaleX(Transform& transform, float end, float seconds);
    static Tween ScaleY(Transform& transform, float end, float seconds);
    /// Euler angles in degrees; each axis turns the short way round unless
    /// relative (then (0, 0, 360) is a whole turn).
    static Tween Rotate(Transform& transform, Vector3 endEuler, float seconds);  // world rotation
    static Tween LocalRotate(Transform& transform, Vector3 endEuler, float seconds);

    /// Swings out by `strength` and back, `vibrato` swings a second, each
    /// smaller than the last; `elasticity` (0..1) is how far a swing goes
    /// back past the start (0: only back to it).
    static Tween PunchPosition(Transform& transform, Vector3 strength, float seconds, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween PunchScale(Transform& transform, Vector3 strength, float seconds, int vibrato = 10,
                            float elasticity = 1.0f);
    /// `strength` in Euler degrees.
    static Tween PunchRotation(Transform& transform, Vector3 strength, float seconds, int vibrato = 10,
                               float elasticity = 1.0f);

    /// Jumps between random offsets within `strength`, `vibrato` jumps a
    /// second. `randomness` (degrees, 0..180) is how far each jump's direction
    /// may stray from the opposite of the last one; `fullRandomness` picks
    /// every direction freely instead. `snapping` rounds offsets to whole
    /// units; `fadeOut` shrinks the jumps towards the end. A float strength
    /// shakes in the x-y plane.
    static Tween ShakePosition(Transform& transform, float seconds, float strength, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                               bool fullRandomness = false);
    static Tween ShakePosition(Transform& transform, float seconds, Vector3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                               bool fullRandomness = false);
    static Tween ShakeScale(Transform& transform, float seconds, Vector3 strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeRotation(Transform& transform, float seconds, Vector3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);

    /// An empty sequence, running; fill it in the same frame.
    static TweenSequence Sequence();

    /// Kills the running tweens and sequences of a target (not tweens inside
    /// sequences); with `complete` each first jumps to its end. Returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(const Transform* target, bool complete = false);
    static int Kill(const void* target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    static bool IsTweening(const Transform* target);
    static bool IsTweening(const void* target);
    /// Running top-level tweens and sequences of the current World.
    static int ActiveCount();
    /// Restarts the shakes' own random numbers (each World starts from the same seed).
    static void SeedRandom(std::uint32_t seed);
};

extern template Tween Tweens::To<float>(std::function<float()>, std::function<void(float)>, float, float);
extern template Tween Tweens::To<int>(std::function<int()>, std::function<void(int)>, int, float);
extern template Tween Tweens::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2,
                                          float);
extern template Tween Tweens::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3,
                                          float);
extern template Tween Tweens::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

}  // namespace engine
