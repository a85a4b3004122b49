#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Tutorial/ITutorialMessageView.h"

namespace engine {
class Text;
}

namespace game {

/// The tutorial's text-only message: one rich text, no name, picture or place. On the stage.
class TutorialDialogueView final : public engine::Behaviour, public ITutorialMessageView {
public:
    engine::Weak<engine::Text> text;

    void Setup(const std::string& characterName, const std::string& message, const engine::SpritePtr& picture,
               TutorialChatLocationType location) override;
    void SetActive(bool active) override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialDialogueView>(*this);
    }
};

}  // namespace game
