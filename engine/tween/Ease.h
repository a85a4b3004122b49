#pragma once

namespace engine {

/// The shape of a tween's progress over its duration. Every ease starts at 0
/// and ends at exactly 1; the Back, Elastic and Bounce families leave 0..1 in
/// between. OutQuad is the default of every tween.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
/// How far the Back eases swing past their ends (about 10 % for OutBack).
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The eased progress at `t` (0..1; values outside are held at the ends).
/// `overshoot` shapes the Back eases; `period` is the wave length of the
/// Elastic eases as a share of the duration (0 picks 0.3, or 0.45 for InOut).
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0.0f);

/// The ease's name as written in code ("OutBack"), for logs and test names.
const char* EaseName(Ease ease);

}  // namespace engine
