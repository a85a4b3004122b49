#pragma once
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenCore.h"

namespace engine {

/// A tween of one value read and written through two functions: a float, an
/// int (blended as a float, rounded on each write), a Vector2, a Vector3 or a
/// Color. The start value is read when the delay is over (or given by From).
/// Owned like every TweenCore.
template <class T>
class ValueTweenCore final : public TweenCore {
public:
    ValueTweenCore(std::function<T()> getter, std::function<void(T)> setter, T endValue, float seconds);

    /// Changes the start read at the beginning of a tween that is not
    /// relative (a turn takes the short way round).
    void SetStartAdjust(std::function<T(T start, T end)> adjust) { adjust_ = std::move(adjust); }

    void MakeFrom() override;
    void Release() override;

protected:
    void Startup() override;
    void Apply(float eased, int loopIndex) override;

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    std::function<T(T, T)> adjust_;
    T endParam_;  // the end value as given (an offset when relative)
    T start_{};
    T end_{};
    bool fromSet_ = false;
};

extern template class ValueTweenCore<float>;
extern template class ValueTweenCore<int>;
extern template class ValueTweenCore<Vector2>;
extern template class ValueTweenCore<Vector3>;
extern template class ValueTweenCore<Color>;

}  // namespace engine
