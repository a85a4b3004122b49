#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

/// Finds a button by its path in the scenes ("CoreGameplay/Canvas/StorageMiniView")
/// and hands on its object and its press, for a step that lights it and
/// passes the player's tap on. None when it is not there or not shown.
class TutorialButtonFinder final : public engine::Behaviour, public TutorialPart {
public:
    std::string button;
    TutorialEvent onAssignTransform{TutorialValueKind::Transform};
    TutorialEvent onAssignButtonClickActionAction{TutorialValueKind::Action};

    void SetButton();

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override {
        return {{"SetButton", {TutorialValueKind::None, [this](const TutorialValue&) { SetButton(); }}}};
    }
    TutorialEvent* EventNamed(std::string_view name) override {
        if (name == "onAssignTransform") return &onAssignTransform;
        if (name == "onAssignButtonClickActionAction") return &onAssignButtonClickActionAction;
        return nullptr;
    }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialButtonFinder>(*this);
    }
};

}  // namespace game
