#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/rig/SkeletonGraphic.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/CinematicAnimationInfo.h"

namespace game {

/// The skeleton of a cinematic on the dialogue view's canvas and its clips.
/// A request plays a chain: the clip asked for, then each clip its info
/// names next. The half-done action runs once the chain's first clip has
/// played; the complete action when the chain ends in a clip that does not
/// loop. A chain ending in a looping clip loops until the next request. On
/// the root of a cinematic template; the cinematic panel clones it per entry.
class CinematicRigAnimation final : public engine::Behaviour {
public:
    engine::Weak<engine::SkeletonGraphic> skeletonGraphic;        // set by the template; may be empty
    std::vector<CinematicAnimationInfo> cinematicAnimationInfos;  // set by the template

    /// Stops the previous request's chain and plays this one. Throws
    /// std::runtime_error "No Info For Requested Animation Id: <id>" for an id without an info.
    void PlayAnimation(const std::string& animationId, std::function<void()> onHalfDone,
                       std::function<void()> onComplete);
    void StopAnimation() { _animationRoutine.Stop(); }
    /// The clip's length in seconds; 0 without a skeleton or such a clip.
    float GetAnimationTime(const std::string& animationName) const;
    bool IsPlaying() const { return _animationRoutine.Running(); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CinematicRigAnimation>(*this);
    }

private:
    const CinematicAnimationInfo& Info(const std::string& animationId) const;
    engine::Routine PlayClip(CinematicAnimationInfo info, std::function<void()> onHalfDone,
                             std::function<void()> onComplete);

    engine::RoutineHandle _animationRoutine;
};

}  // namespace game
