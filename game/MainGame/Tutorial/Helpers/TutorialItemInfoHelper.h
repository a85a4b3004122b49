#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

/// Lights the first item of the open item chain popup (its source) and hands
/// on the tap that opens that item's chain, as the tutorial's tap.
class TutorialItemInfoHelper final : public engine::Behaviour, public TutorialPart {
public:
    TutorialEvent onAssignTransform{TutorialValueKind::Transform};
    TutorialEvent onAssignTapAction{TutorialValueKind::Action};

    void SetTutorialItemInfo();

    TutorialOperations Operations() override {
        return {{"SetTutorialItemInfo",
                 {TutorialValueKind::None, [this](const TutorialValue&) { SetTutorialItemInfo(); }}}};
    }
    TutorialEvent* EventNamed(std::string_view name) override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialItemInfoHelper>(*this);
    }
};

}  // namespace game
