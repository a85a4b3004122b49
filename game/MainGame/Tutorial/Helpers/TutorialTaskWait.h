#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

/// A wait step's outside action: goes on once the shown task card's task
/// has played (at once when no card is shown), then runs afterWait `wait`
/// seconds later.
class TutorialTaskWait final : public engine::Behaviour, public TutorialPart {
public:
    int TaskLevel = 0;  // carried, not read
    float wait = 0.0f;  // seconds
    TutorialEvent afterWait;
    std::function<void()> action;  // the wait's continuation

    void WaitRegisterForTaskSequenceComplete(std::function<void()> callback);

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;
    TutorialEvent* EventNamed(std::string_view name) override {
        return name == "afterWait" ? &afterWait : nullptr;
    }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialTaskWait>(*this);
    }

private:
    void OnComplete();
    engine::Routine AfterWait();
};

}  // namespace game
