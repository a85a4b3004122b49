#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The "how it works" panel an event or the gem bank opens from its info
/// button: the top bar goes away while it shows. The close button plays the
/// panel's closing state and hides it a second later; the back key hides it
/// at once. Each feature view builds and holds its own, with its own texts;
/// lives as long as that view.
class EventInfoPopup final : public BaseView, public IStackElement {
public:
    static constexpr float kCloseSeconds = 1.0f;  // game time from the close tap to the hide

    engine::Weak<engine::Animator> animator;        // may be empty
    std::string outAnimationName = "OutAnimation";  // its closing state

    void ShowView() override;  // hides the top bar, then the base show
    void OnCloseButtonClicked();
    void OnBackClick() override;  // hides at once, the top bar back

    /// Builds the popup, inactive, under canvas: a title, the rows of text
    /// (one per line of lines) and a close button.
    static EventInfoPopup& Template(engine::GameObject& canvas, const std::string& name,
                                    const std::string& title, const std::vector<std::string>& lines);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<EventInfoPopup>(*this);
    }

private:
    engine::Routine HideLater();
    bool closing_ = false;
};

}  // namespace game
