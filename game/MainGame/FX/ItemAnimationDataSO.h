#pragma once
#include "engine/json/JsonMath.h"

namespace game {

/// The single-item hint's zoom and turn, authored in content. The two fields
/// whose names end in Time are rates: a phase lasts 1 / value seconds.
struct ItemAnimationDataSO {
    float scaleValue = 0.15f;    // added to every axis of the scale at the peak of the zoom
    float rotationTime = 1.5f;   // rate of the rotation phase, > 0
    float zoomInTime = 4.0f;     // rate of each zoom phase, > 0
    float delayLoopTime = 1.0f;  // seconds between two cycles
    engine::Vector3 defaultScale{1.0f, 1.0f, 1.0f};  // the item's resting local scale
    engine::AnimationCurve rotationCurve;            // degrees added to z on each frame, by phase progress
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ItemAnimationDataSO, scaleValue, rotationTime, zoomInTime,
                                                delayLoopTime, defaultScale, rotationCurve)

}  // namespace game
