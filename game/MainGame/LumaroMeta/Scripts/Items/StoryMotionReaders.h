#pragma once
#include "game/MainGame/AssetManagement/ContentNode.h"

namespace game {

/// The content form of the story's motion pieces and of the engine parts
/// their effects drive: "BezierSpline", "SplineDecorator",
/// "SplineParticleWalker", "CustomAnimator", "FrameAnimation", "ItemSpawnFx",
/// "RotateWithCurve", "OnK", "ItemHighlightFxEffect",
/// "BlendShapMovementEffect", and "ParticleSystem", "Animator", "SkinnedPart"
/// (content/Story/README.md lists their fields). Program-wide.
class StoryMotionReaders final {
public:
    static void Register();
    /// A template whose custom animators all end: a looping one would keep
    /// the effect that plays it from ever ending. Throws ContentError.
    static void RequireEndingAnimator(const ContentNode& templateField);
};

}  // namespace game
