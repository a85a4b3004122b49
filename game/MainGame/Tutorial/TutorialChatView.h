#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Tutorial/ITutorialMessageView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// Where the bubble stands for one location: the anchor object it moves to.
struct DialogLocationData {
    TutorialChatLocationType location = TutorialChatLocationType::None;
    engine::Weak<engine::GameObject> transform;
};

/// The tutorial's speech bubble: the guide's picture beside the line. The
/// name is not shown. Moves to the anchor of the asked location. On the stage.
class TutorialChatView final : public engine::Behaviour, public ITutorialMessageView {
public:
    engine::Weak<engine::Text> text;
    engine::Weak<engine::Image> image;
    std::vector<DialogLocationData> _dialogLocationData;

    void Setup(const std::string& characterName, const std::string& message, const engine::SpritePtr& picture,
               TutorialChatLocationType location) override;
    void SetActive(bool active) override;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TutorialChatView>(*this);
    }
};

}  // namespace game
