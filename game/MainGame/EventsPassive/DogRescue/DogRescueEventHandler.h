#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventDataSO.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The dog-rescue live event. For now it only takes the calls; the event
/// comes with the live events. One manager in the start-up scene for the run.
/// Each call writes one log line naming itself, so a run shows what the
/// game asked of the feature and in which order.
class DogRescueEventHandler final : public Manager<DogRescueEventHandler> {
public:
    void Init(int level);           // loads the saved progress and starts, announces or ends the event
    void OnLevelChange(int level);  // (re)starts the event at its unlock level
    void OnCoreGamePlayStart();     // does nothing, as the event needs nothing on the board

    // What the orders ask of the event: its order reward while it runs.
    std::shared_ptr<DogRescueEventDataSO> eventDataSO;  // may be none; set by the scene builder
    bool eventStarted = false;                          // set by the event's run
    bool eventEnded = false;
    bool IsEventStaredButNotEnded() const { return eventStarted && !eventEnded; }
    /// The reward paid for each served order now, or none.
    std::optional<RewardData> OrderServeReward() const;
    static inline engine::StaticEvent<> OnDogRescueEventEnd;  // the cards hide its reward
};

}  // namespace game
