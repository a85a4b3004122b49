#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/rig/Skeleton.h"
#include "engine/rig/SkeletonData.h"
#include "engine/rig/TrackEntry.h"

namespace engine {

/// Which animations a figure plays: numbered tracks, each with a current
/// entry and a queue behind it. Time passes only through Update (the
/// skeleton component calls it each frame with its scaled delta). Owned by
/// the skeleton component, next to its Skeleton.
///
/// Events are raised from SetAnimation, ClearTrack(s) and Update: the
/// entry's own first, then the state's. A handler may set or clear tracks.
class AnimationState final {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    /// Plays the animation now on the track, ending the current entry and
    /// dropping the queue. Throws std::invalid_argument naming the animation
    /// when the skeleton has none of that name.
    std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    /// Queues the animation after the track's last entry. delay > 0: it
    /// begins that many seconds after the previous entry began; delay <= 0:
    /// at the previous entry's duration plus delay. On an empty track it
    /// begins after delay seconds (at once for <= 0).
    std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, std::string_view animationName, bool loop,
                                             float delay);
    void ClearTrack(int trackIndex);
    void ClearTracks();
    std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    void Update(float deltaSeconds);
    /// Poses the skeleton's bones: setup pose, then each track's current
    /// animation at its animation time, lower tracks first, and the world
    /// transforms recomputed. Slots and attachments are left as they are.
    void Apply(Skeleton& skeleton) const;

    /// The current animations, one per track in track order: "Idle_Normal (loop)"
    /// or "Happy"; tracks joined by ", "; empty when nothing plays.
    std::string CurrentAnimationsText() const;

    const SkeletonData& Data() const { return *data_; }
    float timeScale = 1.0f;

    Event<TrackEntry&> onStart;
    Event<TrackEntry&> onComplete;
    Event<TrackEntry&> onEnd;

private:
    std::shared_ptr<TrackEntry> MakeEntry(int trackIndex, std::string_view animationName, bool loop);
    void End(TrackEntry& entry);
    void Begin(TrackEntry& entry);
    std::shared_ptr<TrackEntry>& Track(int trackIndex);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;  // current entry per track; null when empty
};

}  // namespace engine
