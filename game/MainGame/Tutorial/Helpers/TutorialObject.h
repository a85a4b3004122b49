#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

/// Marks an object that takes part in a tutorial. Its layer operations keep
/// the object where it is: the stage's masks light it instead.
class TutorialObject final : public engine::Behaviour, public TutorialPart {
public:
    std::string id;
    std::string sortingLayerTutorial = "Tutorial";
    int sortingOrderTutorial = 11;
    std::string sortingLayerBackup;
    int sortingOrderBackup = 0, maskSortingOrder = 0, fakeMaskSortingOrder = 0;

    void SetLayer() {}
    void ResetLayer() {}
    void BackupLayer() {}

    void ReadFields(const TutorialFields& fields) override { id = fields.Get("id", id); }
    TutorialOperations Operations() override {
        auto nothing = TutorialOperation{TutorialValueKind::None, [](const TutorialValue&) {}};
        return {{"SetLayer", nothing}, {"ResetLayer", nothing}, {"BackupLayer", nothing}};
    }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialObject>(*this);
    }
};

}  // namespace game
