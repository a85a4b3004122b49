/*
 * Moves one value between two ends, reading it through a getter and writing each blended step
 * through a setter. MakeFrom settles the ends early; otherwise Startup does, and Apply then blends
 * between them. Release drops the functions, after which the other methods return without doing
 * anything.
 */
#include "engine/tween/ValueTweenCore.h"

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// The ends are returned as they are, so a tween lands exactly on its values.
template <class T>
T Blend(T from, T to, float t) {
    if (t == 0.0f) return from;
    if (t == 1.0f) return to;
    return from + (to - from) * t;
}

// Blending ints as T would cut off the fraction; here 0 to 10 at 0.26 gives 2.6, written as 3.
int Blend(int from, int to, float t) {
    if (t == 0.0f) return from;
    if (t == 1.0f) return to;
    return RoundToInt(static_cast<float>(from) + static_cast<float>(to - from) * t);
}

}  // namespace

template <class T>
ValueTweenCore<T>::ValueTweenCore(std::function<T()> getter, std::function<void(T)> setter, T endValue,
                                  float seconds)
    : getter_(std::move(getter)), setter_(std::move(setter)), endParam_(endValue) {
    duration = seconds;
}

template <class T>
void ValueTweenCore<T>::MakeFrom() {
    if (!getter_ || !setter_) return;
    end_ = getter_();
    // From a current 10 and a given 3, a relative tween runs 13 to 10, any other 3 to 10.
    start_ = relative ? end_ + endParam_ : endParam_;
    fromSet_ = true;
    setter_(start_);
}

template <class T>
void ValueTweenCore<T>::Startup() {
    if (fromSet_ || !getter_) return;
    start_ = getter_();
    end_ = relative ? start_ + endParam_ : endParam_;
    if (adjust_ && !relative) start_ = adjust_(start_, end_);
}

template <class T>
void ValueTweenCore<T>::Apply(float eased, int loopIndex) {
    if (!setter_ || TargetGone()) return;
    if (loopType == LoopType::Incremental && loopIndex > 0) {
        T change = end_ - start_;
        // Each loop starts where the one before ended: with ends 0 and 10, loop 2 runs from 20 to
        // 30.
        T from = start_ + change * loopIndex;
        setter_(Blend(from, from + change, eased));
        return;
    }
    setter_(Blend(start_, end_, eased));
}

template <class T>
void ValueTweenCore<T>::Release() {
    TweenCore::Release();
    getter_ = nullptr;
    setter_ = nullptr;
    adjust_ = nullptr;
}

template class ValueTweenCore<float>;
template class ValueTweenCore<int>;
template class ValueTweenCore<Vector2>;
template class ValueTweenCore<Vector3>;
template class ValueTweenCore<Color>;

}  // namespace engine
