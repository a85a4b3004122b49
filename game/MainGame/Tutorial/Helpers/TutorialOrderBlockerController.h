#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

/// Hands on the blocker card of the order strip (none while there is none).
class TutorialOrderBlockerController final : public engine::Behaviour, public TutorialPart {
public:
    TutorialEvent assignTransform{TutorialValueKind::Transform};

    void AssignOrderBlockerTransform();

    TutorialOperations Operations() override {
        return {{"AssignOrderBlockerTransform",
                 {TutorialValueKind::None, [this](const TutorialValue&) { AssignOrderBlockerTransform(); }}}};
    }
    TutorialEvent* EventNamed(std::string_view name) override {
        return name == "assignTransform" ? &assignTransform : nullptr;
    }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialOrderBlockerController>(*this);
    }
};

}  // namespace game
