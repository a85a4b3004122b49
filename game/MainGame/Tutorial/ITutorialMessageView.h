#pragma once
#include <string>

#include "engine/render/Sprite.h"
#include "game/MainGame/Tutorial/TutorialType.h"

namespace game {

/// A view a tutorial line is shown in: the speech bubble or the text-only message.
class ITutorialMessageView {
public:
    virtual ~ITutorialMessageView() = default;
    virtual void Setup(const std::string& characterName, const std::string& message,
                       const engine::SpritePtr& picture, TutorialChatLocationType location) = 0;
    virtual void SetActive(bool active) = 0;
};

}  // namespace game
