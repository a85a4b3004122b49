/*
 * Turns linear progress into eased progress with plain formulas, and gives each ease its printable
 * name. Evaluate pins both ends first, then picks a formula; the power, elastic and bounce
 * families share the helpers above it. An Out shape is its In shape turned half round, 1 - In(1 -
 * t), and an InOut shape joins the two at half size, meeting at 0.5. Nothing here keeps state.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

float OutBounce(float t) {
    // Four parabolic hops, each lower than the one before.
    constexpr float kHeight = 7.5625f;
    // kHeight is kSpan squared, so each piece is (kSpan * t - centre) squared plus a floor, and
    // neighbouring pieces meet at 1.
    constexpr float kSpan = 2.75f;
    if (t < 1.0f / kSpan) return kHeight * t * t;
    if (t < 2.0f / kSpan) {
        // The second hop is centred on 1.5 / kSpan with its floor at 0.75. For t = 0.5 the shifted
        // t is about -0.04545, which gives 0.015625 + 0.75 = 0.765625.
        t -= 1.5f / kSpan;
        return kHeight * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kHeight * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kHeight * t * t + 0.984375f;
}

// Multiplies t by itself power - 1 times, so InPower(0.5, 3) is 0.125; a power of 1 or less
// returns t.
float InPower(float t, int power) {
    float result = t;
    for (int i = 1; i < power; ++i)
        result *= t;
    return result;
}

// For t = 0.25 and power 2 this is 1 - 0.75 * 0.75 = 0.4375.
float OutPower(float t, int power) {
    return 1.0f - InPower(1.0f - t, power);
}

float InOutPower(float t, int power) {
    // Each half runs the full curve at double speed and half height: with power 2, t = 0.25 gives
    // 0.125 and t = 0.75 gives 0.875.
    if (t < 0.5f) return 0.5f * InPower(2.0f * t, power);
    return 1.0f - 0.5f * InPower(2.0f - 2.0f * t, power);
}

// A sine wave under an exponential envelope; amplitude 1.
float InElastic(float t, float period) {
    // The quarter-wave shift puts the sine at -1 when u is 0, so the negated wave arrives at 1
    // when t is 1.
    float shift = period / 4.0f;
    float u = t - 1.0f;
    return -std::pow(2.0f, 10.0f * u) * std::sin((u - shift) * kTwoPi / period);
}

float OutElastic(float t, float period) {
    // The same shift makes the sine -1 at t = 0, which the added 1 cancels, so the curve leaves
    // from 0.
    float shift = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kTwoPi / period) + 1.0f;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
    if (!(t > 0.0f)) return 0.0f;  // NaN reads as the start
    // Pinning the ends matters for formulas that only come close: OutExpo at t = 1 would give 1 -
    // 2^-10, about 0.999.
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(t * kPi));
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // Doubles with every tenth of the duration; t = 0.5 gives 2^-5 = 0.03125.
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            // The halves meet at 0.5, where the exponent reaches 0; t = 0.25 gives 0.5 * 2^-5 =
            // 0.015625.
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
            return 1.0f - 0.5f * std::pow(2.0f, 10.0f - 20.0f * t);
        case Ease::InCirc:
            // A quarter of the unit circle: t = 0.6 gives 1 - 0.8 = 0.2. The root stays real
            // because t is below 1 here.
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc: {
            float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (1.0f - std::sqrt(1.0f - u * u));
            // Moves the second half to -1..0, so t = 0.7 gives u = -0.6 and a result of 0.5 * (0.8
            // + 1) = 0.9.
            u -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
        }
        case Ease::InElastic:
            // A period of zero or less takes the default, since the wave divides by it.
            return InElastic(t, period > 0.0f ? period : 0.3f);
        case Ease::OutElastic:
            return OutElastic(t, period > 0.0f ? period : 0.3f);
        case Ease::InOutElastic: {
            float p = period > 0.0f ? period : 0.45f;
            // Each half is the one-sided ease over half the time, with the wave scaled alike.
            if (t < 0.5f) return 0.5f * InElastic(2.0f * t, p);
            return 0.5f + 0.5f * OutElastic(2.0f * t - 1.0f, p);
        }
        case Ease::InBack:
            // Negative while t is below overshoot / (overshoot + 1), about 0.63 for the default
            // overshoot; t = 0.5 gives about -0.088.
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack: {
            // With u counted back from the end, the cubic rises above 1 before settling; t = 0.5
            // gives about 1.088 at the default overshoot.
            float u = t - 1.0f;
            return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
        }
        case Ease::InOutBack: {
            float s = overshoot * 1.525f;  // keeps the swing of each half like the one-sided ease
            float u = 2.0f * t;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::InBounce:
            // Bounce is defined by its Out form and mirrored for the In form: t = 0.5 gives 1 -
            // 0.765625 = 0.234375.
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t));
            return 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
    }
    // Reached only by a value that matches no case; it then behaves as Linear.
    return t;
}

// Returns string literals, so the caller frees nothing. A new Ease needs a case both here and in
// Evaluate, or it prints as "?" and runs linearly.
const char* EaseName(Ease ease) {
    switch (ease) {
        case Ease::Linear:
            return "Linear";
        case Ease::InSine:
            return "InSine";
        case Ease::OutSine:
            return "OutSine";
        case Ease::InOutSine:
            return "InOutSine";
        case Ease::InQuad:
            return "InQuad";
        case Ease::OutQuad:
            return "OutQuad";
        case Ease::InOutQuad:
            return "InOutQuad";
        case Ease::InCubic:
            return "InCubic";
        case Ease::OutCubic:
            return "OutCubic";
        case Ease::InOutCubic:
            return "InOutCubic";
        case Ease::InQuart:
            return "InQuart";
        case Ease::OutQuart:
            return "OutQuart";
        case Ease::InOutQuart:
            return "InOutQuart";
        case Ease::InQuint:
            return "InQuint";
        case Ease::OutQuint:
            return "OutQuint";
        case Ease::InOutQuint:
            return "InOutQuint";
        case Ease::InExpo:
            return "InExpo";
        case Ease::OutExpo:
            return "OutExpo";
        case Ease::InOutExpo:
            return "InOutExpo";
        case Ease::InCirc:
            return "InCirc";
        case Ease::OutCirc:
            return "OutCirc";
        case Ease::InOutCirc:
            return "InOutCirc";
        case Ease::InElastic:
            return "InElastic";
        case Ease::OutElastic:
            return "OutElastic";
        case Ease::InOutElastic:
            return "InOutElastic";
        case Ease::InBack:
            return "InBack";
        case Ease::OutBack:
            return "OutBack";
        case Ease::InOutBack:
            return "InOutBack";
        case Ease::InBounce:
            return "InBounce";
        case Ease::OutBounce:
            return "OutBounce";
        case Ease::InOutBounce:
            return "InOutBounce";
    }
    return "?";
}

}  // namespace engine
