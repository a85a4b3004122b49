/*
 * Builds tweens over values, transform channels and offset paths, hands each to the current
 * World's runner as it is made, and passes kills and queries on to that runner. Value tweens go
 * through StartValue; the transform versions wrap it in TransformTween, which guards the getter
 * and setter and sets the target. Punches and shakes compute their whole list of offsets first,
 * and PathTween then plays that list around a start value read later. The runner and the returned
 * handle share one core, so settings chained on the handle reach the running tween, and dropping
 * the handle does not stop it.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/PathTweenCore.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueTweenCore.h"

namespace engine {
namespace {

// Returns the concrete core, not a Tween, so that a caller can still set the target on it after it
// has joined the runner. No target is set here: a tween made straight from this is not tied to any
// object until SetTarget is called on its handle.
template <class T>
std::shared_ptr<ValueTweenCore<T>> StartValue(std::function<T()> getter, std::function<void(T)> setter, T end,
                                              float seconds) {
    auto core = std::make_shared<ValueTweenCore<T>>(std::move(getter), std::move(setter), end, seconds);
    TweenRunner::Current().Add(core);
    return core;
}

// The closures reach the transform through its object, so they never touch
// a destroyed one, whatever happens to the target check.
struct TransformRef {
    // Weak, so that a running tween neither keeps the object alive nor holds a dangling reference.
    // Get() must be called anew on each access and its pointer not stored between frames.
    Weak<GameObject> owner;

    explicit TransformRef(Transform& transform) : owner(&transform.gameObject()) {}
    Transform* Get() const {
        GameObject* object = owner.Get();
        return object != nullptr ? &object->transform() : nullptr;
    }
};

// Read takes a Transform& and returns T, Write takes a Transform& and a T. Both are copied into
// closures that outlive this call, so they must not capture locals by reference; the ones passed
// here capture nothing.
template <class T, class Read, class Write>
Tween TransformTween(Transform& transform, T end, float seconds, Read read, Write write) {
    TransformRef ref(transform);
    auto core = StartValue<T>(
        [ref, read]() -> T {
            Transform* t = ref.Get();
            return t != nullptr ? read(*t) : T{};
        },
        [ref, write](T value) {
            if (Transform* t = ref.Get()) write(*t, value);
        },
        end, seconds);
    // The key is the transform's own address, the same one Tweens::Kill(const Transform*) passes,
    // while the life watched is that of the owning object.
    core->SetTarget(&transform, transform.gameObject().Life());
    return Tween(core);
}

// Moves the start, not the end, by whole turns until it lies within half a turn of the end. From
// 350 to 10 the difference is 20, so the start becomes -10 and the axis turns 20 degrees forward
// instead of 340 back. Keeping the end as given means the tween lands on the very angles the
// caller asked for.
Vector3 ShortWayStart(Vector3 start, Vector3 end) {
    return {end.x - DeltaAngle(start.x, end.x), end.y - DeltaAngle(start.y, end.y),
            end.z - DeltaAngle(start.z, end.z)};
}

Tween RotateTween(Transform& transform, Vector3 endEuler, float seconds, bool local) {
    Tween tween = local ? TransformTween<Vector3>(
                              transform, endEuler, seconds, [](Transform& t) { return t.localEulerAngles(); },
                              [](Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); })
                        : TransformTween<Vector3>(
                              transform, endEuler, seconds, [](Transform& t) { return t.eulerAngles(); },
                              [](Transform& t, Vector3 v) { t.SetEulerAngles(v); });
    // The downcast holds because both branches above build their core through StartValue<Vector3>.
    // If either one changes its value type, this line must change with it.
    static_cast<ValueTweenCore<Vector3>*>(tween.Core().get())->SetStartAdjust(ShortWayStart);
    return tween;
}

// The number of path segments: 10 swings a second over 0.5 seconds gives 5. The floor of 2 matters
// to both callers: it leaves at least one offset between the two zeros, and it keeps their
// division by segments - 1 away from zero, even for a very short time or a vibrato of 0.
int SwingCount(int vibrato, float seconds) {
    return std::max(2, RoundToInt(static_cast<float>(vibrato) * seconds));
}

// Zero, then swings of falling size, alternately out and back past the start, then zero.
std::vector<Vector3> PunchOffsets(Vector3 strength, float seconds, int vibrato, float elasticity) {
    int segments = SwingCount(vibrato, seconds);
    // Negative, so that even-numbered swings go to the far side of the start. An elasticity of 0
    // brings them back just to the start.
    float back = -Clamp01(elasticity);
    std::vector<Vector3> offsets{Vector3::Zero()};
    for (int k = 1; k < segments; ++k) {
        // Falls in equal steps from 1 at the first swing to 1 / (segments - 1) at the last. With 5
        // segments and elasticity 1 the factors are 1, -0.75, 0.5, -0.25; with elasticity 0.5 the
        // negative ones halve to -0.375 and -0.125.
        float size = static_cast<float>(segments - k) / static_cast<float>(segments - 1);
        offsets.push_back(strength * (size * (k % 2 == 1 ? 1.0f : back)));
    }
    offsets.push_back(Vector3::Zero());
    return offsets;
}

// Draws all its random numbers here, when the shake is made, not while it plays. With one seed the
// result therefore depends on the order in which shakes are created, and adding, removing or
// reordering a draw below changes every later shake from that seed.
std::vector<Vector3> ShakeOffsets(Vector3 strength, float seconds, int vibrato, float randomness,
                                  bool snapping, bool fadeOut, bool fullRandomness) {
    RandomGenerator& random = TweenRunner::Current().random();
    int segments = SwingCount(vibrato, seconds);
    randomness = Clamp(randomness, 0.0f, 180.0f);
    float angle = random.Range(0.0f, 360.0f);
    std::vector<Vector3> offsets{Vector3::Zero()};
    for (int k = 1; k < segments; ++k) {
        float size = fadeOut ? static_cast<float>(segments - k) / static_cast<float>(segments - 1) : 1.0f;
        float depth;
        if (fullRandomness) {
            angle = random.Range(0.0f, 360.0f);
            depth = random.Range(-1.0f, 1.0f);
        } else {
            // Turns to the opposite direction, then strays by up to `randomness` either way. After
            // 30 degrees with a randomness of 90, the next angle lies between 120 and 300; with 0
            // the shake stays on one line, with 180 any direction is possible. The first jump
            // keeps the starting angle. The sum is not wrapped, since only its sine and cosine are
            // used.
            if (k > 1) angle += 180.0f + random.Range(-randomness, randomness);
            // The z part swaps sides on each jump as the angle does, but with a random size from 0
            // to 1.
            depth = (k % 2 == 1 ? 1.0f : -1.0f) * random.Range(0.0f, 1.0f);
        }
        Vector3 direction{std::cos(angle * kDeg2Rad), std::sin(angle * kDeg2Rad), depth};
        // Scales each axis by its own strength, so an axis with strength 0 stays still although
        // its random numbers are still drawn.
        Vector3 offset = Vector3::Scale(direction, strength) * size;
        // Rounds after scaling and fading, so late, small jumps can vanish: an offset of 0.4
        // becomes 0, one of 0.6 becomes 1.
        if (snapping) offset = {std::round(offset.x), std::round(offset.y), std::round(offset.z)};
        offsets.push_back(offset);
    }
    // The closing zero is added even without fadeOut; it is what brings the transform back to its
    // start.
    offsets.push_back(Vector3::Zero());
    return offsets;
}

// Which local value PathTween reads at the start and writes on each step.
enum class Channel { Position, Scale, Rotation };

Tween PathTween(Transform& transform, std::vector<Vector3> offsets, PathTweenCore::Blend blend, float seconds,
                Channel channel) {
    TransformRef ref(transform);
    // The start is read when the tween begins and shared by the two closures.
    auto startVector = std::make_shared<Vector3>();
    // Held by shared pointer because the closures are copied into the core: captured by value,
    // each would have its own start, and `apply` would never see what `capture` read.
    auto startRotation = std::make_shared<Quaternion>(Quaternion::Identity());
    auto capture = [ref, channel, startVector, startRotation] {
        Transform* t = ref.Get();
        // If the object is already gone the start keeps its initial value, which does no harm
        // because `apply` returns early on the same test.
        if (t == nullptr) return;
        if (channel == Channel::Position) *startVector = t->localPosition();
        if (channel == Channel::Scale) *startVector = t->localScale();
        if (channel == Channel::Rotation) *startRotation = t->localRotation();
    };
    auto apply = [ref, channel, startVector, startRotation](Vector3 offset) {
        Transform* t = ref.Get();
        if (t == nullptr) return;
        // A zero offset writes the start back unchanged, so the tween ends exactly at rest.
        if (channel == Channel::Position) t->SetLocalPosition(*startVector + offset);
        // Scale offsets are added, not multiplied: a strength of 0.2 takes a scale of 1 to 1.2,
        // and a scale of 3 to 3.2.
        if (channel == Channel::Scale) t->SetLocalScale(*startVector + offset);
        if (channel == Channel::Rotation) {
            // The offset stands on the right of the product, so it turns about the object's own
            // axes as they were at the start, not about the parent's.
            t->SetLocalRotation(offset == Vector3::Zero() ? *startRotation
                                                          : *startRotation * Quaternion::Euler(offset));
        }
    };
    auto core = std::make_shared<PathTweenCore>(std::move(offsets), blend, seconds, capture, apply);
    core->SetTarget(&transform, transform.gameObject().Life());
    TweenRunner::Current().Add(core);
    return Tween(core);
}

}  // namespace

// type_identity_t keeps the getter and setter out of deduction, so lambdas can be passed directly
// and convert to std::function once endValue has fixed T.
template <class T>
Tween Tweens::To(std::type_identity_t<std::function<T()>> getter,
                 std::type_identity_t<std::function<void(T)>> setter, T endValue, float seconds) {
    return Tween(StartValue<T>(std::move(getter), std::move(setter), endValue, seconds));
}

// The template's body is visible only in this source file, so these instantiations are the only
// types callers can link against. An end value of 1.0 instead of 1.0f deduces double and fails to
// link. A new type needs a line here and the matching extern line in the header.
template Tween Tweens::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tweens::To<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween Tweens::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween Tweens::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween Tweens::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Tweens::Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float endAlpha,
                   float seconds) {
    return To<float>(std::move(getAlpha), std::move(setAlpha), endAlpha, seconds);
}

Tween Tweens::FadeColor(std::function<Color()> getColor, std::function<void(Color)> setColor, float endAlpha,
                        float seconds) {
    // Only the alpha is tweened, as a float. The getter is copied into both closures because each
    // write calls it again for the current colour.
    return To<float>([getColor] { return getColor().a; },
                     [getColor, setColor](float alpha) { setColor(getColor().WithAlpha(alpha)); }, endAlpha,
                     seconds);
}

// A sequence holding a pause and then the callback. It has no target, so it outlives any object
// the callback uses unless SetTarget is called on the returned handle.
Tween Tweens::DelayedCall(float seconds, std::function<void()> callback) {
    auto core = std::make_shared<SequenceCore>();
    // The interval must come first: appended after the callback, it would let the callback run at
    // the start.
    core->AppendInterval(seconds);
    core->AppendCallback(std::move(callback));
    TweenRunner::Current().Add(core);
    return Tween(core);
}

Tween Tweens::Move(Transform& transform, Vector3 end, float seconds) {
    return TransformTween<Vector3>(
        transform, end, seconds, [](Transform& t) { return t.position(); },
        [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

Tween Tweens::MoveX(Transform& transform, float end, float seconds) {
    return TransformTween<float>(
        transform, end, seconds, [](Transform& t) { return t.position().x; },
        [](Transform& t, float x) {
            // Reads the position afresh on each write and replaces one component, so MoveX, MoveY
            // and MoveZ can run together on one transform. The same pattern serves the other
            // single-axis tweens below.
            Vector3 p = t.position();
            t.SetPosition({x, p.y, p.z});
        });
}

Tween Tweens::MoveY(Transform& transform, float end, float seconds) {
    return TransformTween<float>(
        transform, end, seconds, [](Transform& t) { return t.position().y; },
        [](Transform& t, float y) {
            Vector3 p = t.position();
            t.SetPosition({p.x, y, p.z});
        });
}

Tween Tweens::MoveZ(Transform& transform, float end, float seconds) {
    return TransformTween<float>(
        transform, end, seconds, [](Transform& t) { return t.position().z; },
        [](Transform& t, float z) {
            Vector3 p = t.position();
            t.SetPosition({p.x, p.y, z});
        });
}

Tween Tweens::LocalMove(Transform& transform, Vector3 end, float seconds) {
    return TransformTween<Vector3>(
        transform, end, seconds, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
}

Tween Tweens::LocalMoveX(Transform& transform, float end, float seconds) {
    return TransformTween<float>(
        transform, end, seconds, [](Transform& t) { return t.localPosition().x; },
        [](Transform& t, float x) {
            Vector3 p = t.localPosition();
            t.SetLocalPosition({x, p.y, p.z});
        });
}

Tween Tweens::LocalMoveY(Transform& transform, float end, float seconds) {
    return TransformTween<float>(
        transform, end, seconds, [](Transform& t) { return t.localPosition().y; },
        [](Transform& t, float y) {
            Vector3 p = t.localPosition();
            t.SetLocalPosition({p.x, y, p.z});
        });
}

Tween Tweens::LocalMoveZ(Transform& transform, float end, float seconds) {
    return TransformTween<float>(
        transform, end, seconds, [](Transform& t) { return t.localPosition().z; },
        [](Transform& t, float z) {
            Vector3 p = t.localPosition();
            t.SetLocalPosition({p.x, p.y, z});
        });
}

Tween Tweens::Scale(Transform& transform, Vector3 end, float seconds) {
    return TransformTween<Vector3>(
        transform, end, seconds, [](Transform& t) { return t.localScale(); },
        [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}

// Each axis runs from its own current value to the shared end, so an uneven scale evens out on the
// way: (1, 2, 1) towards 2 changes x and z and leaves y alone.
Tween Tweens::Scale(Transform& transform, float end, float seconds) {
    return Scale(transform, Vector3{end, end, end}, seconds);
}

Tween Tweens::ScaleX(Transform& transform, float end, float seconds) {
    return TransformTween<float>(
        transform, end, seconds, [](Transform& t) { return t.localScale().x; },
        [](Transform& t, float x) {
            Vector3 s = t.localScale();
            t.SetLocalScale({x, s.y, s.z});
        });
}

Tween Tweens::ScaleY(Transform& transform, float end, float seconds) {
    return TransformTween<float>(
        transform, end, seconds, [](Transform& t) { return t.localScale().y; },
        [](Transform& t, float y) {
            Vector3 s = t.localScale();
            t.SetLocalScale({s.x, y, s.z});
        });
}

Tween Tweens::Rotate(Transform& transform, Vector3 endEuler, float seconds) {
    return RotateTween(transform, endEuler, seconds, false);
}

Tween Tweens::LocalRotate(Transform& transform, Vector3 endEuler, float seconds) {
    return RotateTween(transform, endEuler, seconds, true);
}

// The offsets are worked out now from `seconds` and `vibrato`, while the position they are added
// to is read when the tween begins, so a delayed punch starts from wherever the transform is by
// then.
Tween Tweens::PunchPosition(Transform& transform, Vector3 strength, float seconds, int vibrato,
                            float elasticity) {
    return PathTween(transform, PunchOffsets(strength, seconds, vibrato, elasticity),
                     PathTweenCore::Blend::Smooth, seconds, Channel::Position);
}

Tween Tweens::PunchScale(Transform& transform, Vector3 strength, float seconds, int vibrato,
                         float elasticity) {
    return PathTween(transform, PunchOffsets(strength, seconds, vibrato, elasticity),
                     PathTweenCore::Blend::Smooth, seconds, Channel::Scale);
}

Tween Tweens::PunchRotation(Transform& transform, Vector3 strength, float seconds, int vibrato,
                            float elasticity) {
    return PathTween(transform, PunchOffsets(strength, seconds, vibrato, elasticity),
                     PathTweenCore::Blend::Smooth, seconds, Channel::Rotation);
}

// A z strength of 0 cancels the random depth, which keeps the shake in the x-y plane. Passing a
// Vector3 selects the overload below, not this one again.
Tween Tweens::ShakePosition(Transform& transform, float seconds, float strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut, bool fullRandomness) {
    return ShakePosition(transform, seconds, Vector3{strength, strength, 0.0f}, vibrato, randomness, snapping,
                         fadeOut, fullRandomness);
}

Tween Tweens::ShakePosition(Transform& transform, float seconds, Vector3 strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut, bool fullRandomness) {
    return PathTween(transform,
                     ShakeOffsets(strength, seconds, vibrato, randomness, snapping, fadeOut, fullRandomness),
                     PathTweenCore::Blend::Straight, seconds, Channel::Position);
}

// Snapping and full randomness are fixed to off here, as in ShakeRotation.
Tween Tweens::ShakeScale(Transform& transform, float seconds, Vector3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    return PathTween(transform, ShakeOffsets(strength, seconds, vibrato, randomness, false, fadeOut, false),
                     PathTweenCore::Blend::Straight, seconds, Channel::Scale);
}

Tween Tweens::ShakeRotation(Transform& transform, float seconds, Vector3 strength, int vibrato,
                            float randomness, bool fadeOut) {
    return PathTween(transform, ShakeOffsets(strength, seconds, vibrato, randomness, false, fadeOut, false),
                     PathTweenCore::Blend::Straight, seconds, Channel::Rotation);
}

// The core joins the runner while still empty; the handle shares it, so whatever is appended
// through the handle goes into the running sequence.
TweenSequence Tweens::Sequence() {
    auto core = std::make_shared<SequenceCore>();
    TweenRunner::Current().Add(core);
    return TweenSequence(core);
}

// The cast to const void* yields the address of the complete object, whichever base the pointer is
// typed as. TweenSettings::SetTarget(const Object*) makes its key the same way, and the two must
// stay alike or the lookup finds nothing. Null returns 0 without reaching the runner.
int Tweens::Kill(const Object* target, bool complete) {
    if (target == nullptr) return 0;
    return TweenRunner::Current().Kill(dynamic_cast<const void*>(target), complete);
}

// Passes the address unchanged, matching the key that TransformTween and PathTween set.
int Tweens::Kill(const Transform* target, bool complete) {
    return TweenRunner::Current().Kill(target, complete);
}

int Tweens::Kill(const void* target, bool complete) {
    return TweenRunner::Current().Kill(target, complete);
}

int Tweens::KillAll(bool complete) {
    return TweenRunner::Current().KillAll(complete);
}

// Uses the same complete-object key as Kill(const Object*), and null counts as not tweening.
bool Tweens::IsTweening(const Object* target) {
    if (target == nullptr) return false;
    return TweenRunner::Current().IsTweening(dynamic_cast<const void*>(target));
}

bool Tweens::IsTweening(const Transform* target) {
    return TweenRunner::Current().IsTweening(target);
}

bool Tweens::IsTweening(const void* target) {
    return TweenRunner::Current().IsTweening(target);
}

int Tweens::ActiveCount() {
    return TweenRunner::Current().ActiveCount();
}

// Affects only shakes made after this call, since existing ones already hold their offsets. The
// generator belongs to the current World's runner.
void Tweens::SeedRandom(std::uint32_t seed) {
    TweenRunner::Current().random().InitState(seed);
}

}  // namespace engine
