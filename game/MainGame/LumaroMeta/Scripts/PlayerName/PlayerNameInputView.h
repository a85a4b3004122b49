#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/InputField.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

class LumaroPlayerDataHandler;

/// The popup where the player types the name the story's chat lines call
/// them by. Letters and digits only: anything else typed or pasted is taken
/// out at once. The confirm button shows while the name is 3 to 10 of them;
/// the greyed one, which only explains the rule in a toast, shows otherwise.
/// Opened by the dialogue action that asks for the name (no way out but a
/// valid name) and by the settings' name button (may be closed). Confirming
/// writes the story save. A view of GameplayUIManager; lives as long as its
/// object.
class PlayerNameInputView final : public BaseView, public IStackElement {
public:
    static constexpr int minLength = 3;
    static constexpr int maxLength = 10;
    static constexpr const char* blank = " ";
    static constexpr const char* toastMessage = "Use 3 - 10 characters without space";

    engine::Weak<engine::InputField> inputField;      // set by the template
    engine::Weak<engine::GameObject> okayButton;      // shown while the name is valid; set by the template
    engine::Weak<engine::GameObject> grayOkayButton;  // shown while it is not; set by the template
    engine::Weak<engine::GameObject> closeButton;     // shown only when canExit; set by the template
    bool isWrongInput = true;                         // the name at the last change is not valid
    bool canExit = false;                             // the popup may be left without a name

    /// Opens the popup; onComplete runs once it has hidden, confirmed or closed.
    void RegisterPlayerName(std::function<void()> onComplete, bool mayExit);
    void ShowView() override;
    void HideView(std::function<void()> onHidden = {}) override;
    void OnBackClick() override;

    /// The field's value-change listener: cleans the text, then sets the buttons.
    void ValidateInput(const std::string& text);
    /// Fewer than 3 or more than 10 characters, a blank, or nothing but white space.
    static bool IsWrongName(const std::string& name);

    void OnOkayClick();
    void OnGrayOkayClick();
    void OnCloseButtonClick();

    /// The story save the name lives in: the story manager's, else the one running; may be null.
    static LumaroPlayerDataHandler* StorySave();

    /// Builds the popup, inactive, under the canvas object.
    static PlayerNameInputView& Template(engine::GameObject& canvas);

private:
    static void Show(engine::Weak<engine::GameObject>& object, bool shown);
    engine::Subscription valueChanged_;
};

}  // namespace game
