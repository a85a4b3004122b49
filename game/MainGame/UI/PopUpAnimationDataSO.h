#pragma once
#include <memory>
#include <string>

#include "engine/content/ContentFile.h"

#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector.h"

namespace game {

/// Timings, scales, curves and colours of the in-out popup animation, shared
/// by many popups (held through a shared pointer). All times are real seconds.
/// Authored content: the scene builder fills it and calls Validate.
struct PopUpAnimationDataSO {
    engine::Vector2 interval;            // x: seconds between two parts' starts when showing; y: when hiding
    engine::Vector2 speed{0.25f, 0.2f};  // x: seconds one part takes to scale in; y: to scale out; > 0
    engine::Vector3 startScale;          // a part's scale when hidden
    engine::Vector3 endScale{1.0f, 1.0f, 1.0f};  // a part's scale when shown
    engine::AnimationCurve xInCurve;             // progress of the x scale over 0..1 when showing
    engine::AnimationCurve yInCurve;
    engine::AnimationCurve xOutCurve;  // progress of the x scale over 0..1 when hiding
    engine::AnimationCurve yOutCurve;
    engine::Gradient bgColor;                 // background colour: 0 = hidden, 1 = shown
    engine::Vector2 bgSpeed{0.25f, 0.2f};     // x: seconds of the background fade-in; y: of the fade-out; > 0
    engine::Vector2 canvasAlpha{0.0f, 1.0f};  // x: popup transparency when hidden; y: when shown
    float canvasAlphaFadeSpeed = 2.0f;        // times the background progress, for the transparency fade

    /// Throws engine::ContentError naming the asset and the field when a
    /// speed is not above 0.
    void Validate(const std::string& assetName) const;

    static constexpr const char* kContentFile = "UI/PopUpAnimationDataSO";
    /// Vectors as arrays of numbers, a curve as its keys [time, value, inTangent,
    /// outTangent], the gradient as colour keys [r, g, b, time] and alpha keys
    /// [alpha, time]; absent members keep their defaults. Validated.
    static PopUpAnimationDataSO Load(const engine::ContentFile& file);
    /// The popups' animation of the default content, read once; none when
    /// that content has no such file.
    static std::shared_ptr<const PopUpAnimationDataSO> Shared();
};

}  // namespace game
