#pragma once
#include <memory>
#include <string>

#include "engine/material/Renderer.h"
#include "engine/rig/AnimationState.h"
#include "engine/rig/Skeleton.h"

namespace engine {

/// What the world skeleton (SkeletonAnimation) and the canvas skeleton
/// (SkeletonGraphic) share: skeleton data, the live Skeleton and its
/// AnimationState, advanced each frame by game time × timeScale. Disabling
/// the component pauses the figure where it is. Both are empty (not valid)
/// until Initialize is given data.
class SkeletonComponent : public Renderer {
public:
    SkeletonComponent() = default;
    SkeletonComponent(const SkeletonComponent& other);

    float timeScale = 1.0f;
    bool unscaledTime = false;      // true: plays on while game time is stopped
    std::string initialSkinName;    // worn at Initialize when set
    std::string startingAnimation;  // set on track 0 at Initialize when set
    bool startingLoop = true;
    Color color = Color::White();  // tints the whole figure; materials: see Renderer
    bool frameHead = false;        // drawn as a portrait: head and shoulders fill its rectangle
    Color frameFill = Color(0.0f, 0.0f, 0.0f, 0.0f);  // the portrait's ground inside its clip; clear: none
    float frameRoundness = 0.0f;  // the portrait's corners: 0 square to 1 round, to fit its frame

    /// Makes a new skeleton and animation state from the data (again, when
    /// overwrite is set or the data differs). Throws as SetSkin and
    /// SetAnimation do for names the data does not have.
    void Initialize(std::shared_ptr<const SkeletonData> data, bool overwrite = false);
    bool IsValid() const { return skeleton_ != nullptr; }

    /// Null until Initialize.
    Skeleton* skeleton() { return skeleton_.get(); }
    const Skeleton* skeleton() const { return skeleton_.get(); }
    AnimationState* animationState() { return state_.get(); }
    const AnimationState* animationState() const { return state_.get(); }
    const SkeletonData* skeletonData() const { return data_.get(); }
    /// Length in seconds of the named animation; 0 when it or the data is missing.
    float AnimationDuration(std::string_view animationName) const;

protected:
    void Update() override;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
};

}  // namespace engine
