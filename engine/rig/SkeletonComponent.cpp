/*
 * Builds a skeleton and its animation state from shared data and drives them each frame. Update
 * first advances the state's time and then applies the state to the skeleton; before Initialize
 * has succeeded it does nothing.
 */
#include "engine/rig/SkeletonComponent.h"

#include "engine/core/Time.h"

namespace engine {

SkeletonComponent::SkeletonComponent(const SkeletonComponent& other)
    : Renderer(other),
      timeScale(other.timeScale),
      unscaledTime(other.unscaledTime),
      initialSkinName(other.initialSkinName),
      startingAnimation(other.startingAnimation),
      startingLoop(other.startingLoop),
      color(other.color),
      frameHead(other.frameHead),
      frameFill(other.frameFill),
      frameRoundness(other.frameRoundness) {
    // A copy wears what the original wears now (skin, attachments, draw
    // order) but plays nothing: the original's entries carry listeners that
    // belong to the original.
    if (other.data_ == nullptr) return;
    Initialize(other.data_, true);
    if (other.skeleton_ != nullptr) *skeleton_ = *other.skeleton_;
}

void SkeletonComponent::Initialize(std::shared_ptr<const SkeletonData> data, bool overwrite) {
    if (data == nullptr) return;
    if (!overwrite && data == data_ && skeleton_ != nullptr) return;
    // Both objects are built in locals and moved into the members last, so an exception from an
    // unknown skin or animation leaves the previous figure intact.
    auto skeleton = std::make_unique<Skeleton>(data);
    auto state = std::make_unique<AnimationState>(data);
    if (!initialSkinName.empty()) {
        skeleton->SetSkin(initialSkinName);
        // The constructor filled the slots from the default skin alone; filling them again finds
        // setup attachments through the new skin too.
        skeleton->SetSlotsToSetupPose();
    }
    if (!startingAnimation.empty()) state->SetAnimation(0, startingAnimation, startingLoop);
    // Applied at once, so the skeleton need not wait for the first Update.
    state->Apply(*skeleton);
    data_ = std::move(data);
    skeleton_ = std::move(skeleton);
    state_ = std::move(state);
}

float SkeletonComponent::AnimationDuration(std::string_view animationName) const {
    if (data_ == nullptr) return 0.0f;
    const SkeletonAnimationData* animation = data_->FindAnimation(animationName);
    return animation == nullptr ? 0.0f : animation->duration;
}

void SkeletonComponent::Update() {
    if (state_ == nullptr) return;
    float delta = unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // timeScale acts on either clock: a delta of 0.02 at 0.5 advances 0.01.
    state_->Update(delta * timeScale);
    if (skeleton_ != nullptr) state_->Apply(*skeleton_);
}

}  // namespace engine
