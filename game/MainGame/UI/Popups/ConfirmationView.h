#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// A yes/no question with texts chosen by its caller (the gem bank asks
/// before it closes). Confirm runs the caller's action once and closes;
/// cancel and the back key only close. A view of GameplayUIManager; lives
/// as long as its object.
class ConfirmationView final : public BaseView, public IStackElement {
public:
    engine::Weak<engine::Text> _titleText;          // set by the template
    engine::Weak<engine::Text> _infoText;           // set by the template
    engine::Weak<engine::Text> _confirmButtonText;  // set by the template
    engine::Weak<engine::Text> _cancelButtonText;   // set by the template

    /// Writes the four texts, keeps onConfirm (may be empty) and opens.
    void SetView(std::function<void()> onConfirm, const std::string& title, const std::string& info,
                 const std::string& confirmText, const std::string& cancelText);
    void OnConfirmButtonClick();
    void OnCancelButtonClick();

    /// Builds the popup, inactive, under the canvas object.
    static ConfirmationView& Template(engine::GameObject& canvas);

private:
    std::function<void()> _onConfirm;  // run at most once per SetView
};

}  // namespace game
