#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/material/Material.h"
#include "engine/ui/Image.h"
#include "game/MainGame/Tutorial/TutorialPart.h"

namespace game {

/// Gives every image under a lit object the tutorial's material for a step,
/// and takes it away again.
class TutorialUIMaterialHelper final : public engine::Behaviour, public TutorialPart {
public:
    std::vector<engine::Weak<engine::Image>> images;  // from GetImage
    engine::MaterialPtr material;                     // content: a name and a "_Color"

    void GetImage(engine::GameObject* target);
    void SetMaterial();
    void UnsetMaterial();

    void ReadFields(const TutorialFields& fields) override;
    TutorialOperations Operations() override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialUIMaterialHelper>(*this);
    }
};

}  // namespace game
