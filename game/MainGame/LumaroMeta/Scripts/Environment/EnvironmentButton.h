#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/ENVIRONMENT_TYPE.h"

namespace game {

/// One tab of the environment bar: its picture shows the tab as active (the
/// button plate and the mark under its name), inactive or locked (a padlock
/// on its corner), always at the same size; a tap asks the bar to switch.
class EnvironmentButton final : public engine::Behaviour {
public:
    ENVIRONMENT_TYPE environmentType = ENVIRONMENT_TYPE::NONE;
    engine::Weak<engine::Image> environmentImage;
    engine::SpritePtr lockSprite;
    engine::SpritePtr activeSprite;
    engine::SpritePtr inactiveSprite;
    engine::Weak<engine::GameObject> activeObject;  // shown on the active tab
    engine::Weak<engine::GameObject> lockObject;    // shown on a locked tab
    std::function<void(ENVIRONMENT_TYPE)> onEnvironmentSwitch;

    ENVIRONMENT_TYPE EnvironmentType() const { return environmentType; }
    void Init(std::function<void(ENVIRONMENT_TYPE)> action) { onEnvironmentSwitch = std::move(action); }
    void OnEnvironmentButtonClick();
    void SetActive(bool active);
    void SetLocked();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<EnvironmentButton>(*this);
    }

private:
    void Show(const engine::SpritePtr& sprite, bool locked);
};

}  // namespace game
