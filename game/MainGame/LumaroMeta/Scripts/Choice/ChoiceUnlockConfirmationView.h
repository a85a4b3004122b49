#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// Asks before a locked look is unlocked: its picture and its price, Unlock
/// and Close. It stands on the back stack over the choice popup, so the back
/// key closes it alone, as Close does. A view of GameplayUIManager.
class ChoiceUnlockConfirmationView final : public BaseView, public IStackElement {
public:
    static constexpr const char* kTitle = "Unlock this look?";

    engine::Weak<engine::Image> _choiceImage;
    engine::Weak<engine::Text> _unlockText;
    std::function<void()> _onConfirm;  // run once, after the view has closed

    void ShowView(engine::SpritePtr sprite, const std::string& unlockText, std::function<void()> onConfirm);
    void OnConfirmClick();
    void OnCloseClick();
    void OnBackClick() override { OnCloseClick(); }

    static ChoiceUnlockConfirmationView& Template(engine::GameObject& canvas);
};

}  // namespace game
