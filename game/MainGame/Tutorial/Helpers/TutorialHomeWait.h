#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

/// A wait step's outside action: goes on once the story home has stood
/// alone for `wait` seconds: its panel shown and taking taps, no view on
/// the back stack and no popup waiting in the queue. A lesson asked for
/// during a level-up popup, or away from the home, starts on the home
/// once the player is back there with nothing in the way. A second
/// registration replaces the first.
class TutorialHomeWait final : public engine::Behaviour, public TutorialPart {
public:
    float wait = 0.5f;             // seconds the home must stand alone
    std::function<void()> action;  // the wait's continuation

    void WaitRegisterForHomeAlone(std::function<void()> callback);
    /// The home panel shows and takes taps, nothing stands over it.
    static bool IsHomeAlone();

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialHomeWait>(*this);
    }

private:
    engine::Routine Watch();
    engine::RoutineHandle watch_;
};

}  // namespace game
