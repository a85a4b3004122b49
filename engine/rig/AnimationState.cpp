/*
 * Plays animations on numbered tracks and poses a skeleton from them. Each track holds its current
 * entry, and further entries hang from it as a linked queue. Update advances the clocks, raises
 * the events and moves along the queues; Apply only reads the result and writes the bones, so it
 * normally follows Update. Handlers run in the middle of these steps and may change the tracks, so
 * entries are held by shared pointer and tracks are checked again after the calls in Update.
 */
#include "engine/rig/AnimationState.h"

#include <cmath>
#include <stdexcept>

namespace engine {

float TrackEntry::AnimationTime() const {
    // Entries still waiting out a delay have a negative time and read as 0. At 5 seconds into a 2
    // second animation a loop gives 1, while a single play holds its last pose at 2. Zero duration
    // skips fmod, which would return NaN.
    if (trackTime_ <= 0.0f) return 0.0f;
    if (loop && duration_ > 0.0f) return std::fmod(trackTime_, duration_);
    return std::min(trackTime_, duration_);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (data_ == nullptr) throw std::invalid_argument("animation state: no skeleton data");
}

// Grows the list on demand. The reference returned is good only until the list next changes size,
// which a handler can cause.
std::shared_ptr<TrackEntry>& AnimationState::Track(int trackIndex) {
    if (trackIndex < 0) throw std::invalid_argument("animation state: track below 0");
    if (trackIndex >= static_cast<int>(tracks_.size())) tracks_.resize(trackIndex + 1);
    return tracks_[trackIndex];
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int trackIndex, std::string_view animationName,
                                                      bool loop) {
    const SkeletonAnimationData* animation = data_->FindAnimation(animationName);
    if (animation == nullptr) {
        throw std::invalid_argument("skeleton " + data_->name() +
                                    ": animation not found: " + std::string(animationName));
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->animationName_ = animation->name;
    entry->duration_ = animation->duration;
    entry->trackIndex_ = trackIndex;
    entry->loop = loop;
    return entry;
}

void AnimationState::End(TrackEntry& entry) {
    // The flag is set before the handlers run, so an entry ends once even if a handler clears or
    // replaces tracks.
    if (entry.ended_) return;
    entry.ended_ = true;
    entry.onEnd.Invoke(entry);
    onEnd.Invoke(entry);
}

void AnimationState::Begin(TrackEntry& entry) {
    entry.started_ = true;
    entry.onStart.Invoke(entry);
    onStart.Invoke(entry);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex, std::string_view animationName,
                                                         bool loop) {
    // Made before the track is touched, so an unknown name throws and leaves what is playing
    // alone.
    std::shared_ptr<TrackEntry> entry = MakeEntry(trackIndex, animationName, loop);
    // The new entry is in place before the old one's end handlers run, so they already see it as
    // current. Whatever was queued behind the old entry goes with it.
    std::shared_ptr<TrackEntry> old = std::exchange(Track(trackIndex), entry);
    if (old != nullptr) End(*old);
    Begin(*entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int trackIndex, std::string_view animationName,
                                                         bool loop, float delay) {
    std::shared_ptr<TrackEntry> entry = MakeEntry(trackIndex, animationName, loop);
    std::shared_ptr<TrackEntry>& current = Track(trackIndex);
    if (current == nullptr) {
        current = entry;
        // On an empty track the delay is a countdown: 0.5 starts the clock at -0.5, and Update
        // begins the entry once it reaches 0.
        entry->trackTime_ = -std::max(0.0f, delay);
        if (entry->trackTime_ >= 0.0f) Begin(*entry);
        return entry;
    }
    TrackEntry* last = current.get();
    while (last->next_ != nullptr)
        last = last->next_.get();
    // A positive delay counts from the previous entry's start; zero or less counts from its end.
    // After a 2 second animation, 0 gives 2 and -0.5 gives 1.5. For a loop, the end means that of
    // its first pass.
    entry->delay_ = delay > 0.0f ? delay : std::max(0.0f, last->duration_ + delay);
    last->next_ = entry;
    return entry;
}

void AnimationState::ClearTrack(int trackIndex) {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return;
    std::shared_ptr<TrackEntry> old = std::move(tracks_[trackIndex]);
    tracks_[trackIndex] = nullptr;
    if (old != nullptr) End(*old);
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i)
        ClearTrack(i);
    tracks_.clear();
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[trackIndex];
}

void AnimationState::Update(float deltaSeconds) {
    for (size_t i = 0; i < tracks_.size(); ++i) {
        std::shared_ptr<TrackEntry> entry = tracks_[i];
        if (entry == nullptr) continue;
        entry->trackTime_ += deltaSeconds * timeScale * entry->timeScale;
        // A big step may run through several short queued entries.
        for (int guard = 0; guard < 64; ++guard) {
            if (!entry->started_) {
                if (entry->trackTime_ < 0.0f) break;
                Begin(*entry);
            }
            // Loops never complete, and completed_ keeps a finished entry that stays on the track
            // from reporting again.
            if (!entry->loop && !entry->completed_ && entry->trackTime_ >= entry->duration_) {
                entry->completed_ = true;
                entry->onComplete.Invoke(*entry);
                onComplete.Invoke(*entry);
            }
            // Any handler may have set or cleared this track: then it is not ours to move on.
            if (i >= tracks_.size() || tracks_[i] != entry) break;
            std::shared_ptr<TrackEntry> next = entry->next_;
            if (next == nullptr || entry->trackTime_ < next->delay_) break;
            // The next entry becomes current before End runs, and begins on the following pass, so
            // the old entry's end comes before the new one's start. A clock at 1.2 with a delay of
            // 1.0 starts it at 0.2.
            tracks_[i] = next;
            entry->next_ = nullptr;
            next->trackTime_ = entry->trackTime_ - next->delay_;  // the rest of the step
            End(*entry);
            if (i >= tracks_.size() || tracks_[i] != next) break;
            entry = next;
        }
    }
}

std::string AnimationState::CurrentAnimationsText() const {
    std::string text;
    for (const std::shared_ptr<TrackEntry>& entry : tracks_) {
        if (entry == nullptr) continue;
        if (!text.empty()) text += ", ";
        text += entry->animationName_;
        if (entry->loop) text += " (loop)";
    }
    return text;
}

// Starts from the setup pose on each call, so nothing builds up between frames. Tracks combine
// rather than override: a setup rotation of 10 with tracks giving 20 and 5 ends at 35.
void AnimationState::Apply(Skeleton& skeleton) const {
    skeleton.SetBonesToSetupPose();
    std::vector<Bone>& bones = skeleton.Bones();
    for (const std::shared_ptr<TrackEntry>& entry : tracks_) {
        if (entry == nullptr || entry->trackTime() < 0.0f) continue;
        // Looked up by name in this skeleton's own data, which may differ from the data the state
        // was made with; an animation it lacks is skipped.
        const SkeletonAnimationData* animation = skeleton.Data().FindAnimation(entry->animationName());
        if (animation == nullptr) continue;
        float time = entry->AnimationTime();
        for (const BoneTimeline& timeline : animation->bones) {
            if (timeline.bone < 0 || timeline.bone >= static_cast<int>(bones.size())) continue;
            Bone& bone = bones[timeline.bone];
            bone.rotation += BoneTimeline::Sample(timeline.rotate, time, {}).a;
            BoneKey move = BoneTimeline::Sample(timeline.translate, time, {});
            bone.x += move.a;
            bone.y += move.b;
            // Scale is multiplied, so its neutral value is 1 where the added channels use 0.
            BoneKey scale = BoneTimeline::Sample(timeline.scale, time, {0.0f, 1.0f, 1.0f});
            bone.scaleX *= scale.a;
            bone.scaleY *= scale.b;
        }
    }
    // Must come last, once all tracks have changed the local values.
    skeleton.UpdateWorldTransform();
}

}  // namespace engine
