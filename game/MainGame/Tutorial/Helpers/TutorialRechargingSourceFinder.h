#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

/// Finds the first stacked source that is recharging and hands on its cell.
class TutorialRechargingSourceFinder final : public engine::Behaviour, public TutorialPart {
public:
    TutorialEvent onAssignTransform{TutorialValueKind::Transform};

    void AssignTargetTransform();

    TutorialOperations Operations() override {
        return {{"AssignTargetTransform",
                 {TutorialValueKind::None, [this](const TutorialValue&) { AssignTargetTransform(); }}}};
    }
    TutorialEvent* EventNamed(std::string_view name) override {
        return name == "onAssignTransform" ? &onAssignTransform : nullptr;
    }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialRechargingSourceFinder>(*this);
    }
};

}  // namespace game
