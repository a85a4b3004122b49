#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

/// A wait step's outside action: plays a dialogue with the home and the
/// wallet strip put away, and goes on once the dialogue is over.
class TutorialDialogueWaitTask final : public engine::Behaviour, public TutorialPart {
public:
    std::string dialogueTreeId;
    std::string eventString;  // a first-session analytics event; empty: none
    TutorialEvent afterWait;
    std::function<void()> action;  // the wait's continuation

    void WaitRegisterForDialogueComplete(std::function<void()> callback);

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;
    TutorialEvent* EventNamed(std::string_view name) override {
        return name == "afterWait" ? &afterWait : nullptr;
    }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialDialogueWaitTask>(*this);
    }

private:
    void OnDialogueComplete();
};

}  // namespace game
