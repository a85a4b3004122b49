#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Scrollbar.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The credits roll: on opening, the list scrolls from its top to its end
/// over _timeForFullScroll seconds of game time. Reached through a button
/// bound in the content. A view of GameplayUIManager; lives as long as its object.
class CreditsView final : public BaseView, public IStackElement {
public:
    engine::Weak<engine::Scrollbar> _scrollBar;  // the list's vertical bar: 1 = top; set by the template
    float _timeForFullScroll = 12.0f;            // seconds, game time, top to end; > 0

    void ShowView() override;  // opens, then starts the roll from the top
    void OnClose();

    /// Builds the popup, inactive, under the canvas object.
    static CreditsView& Template(engine::GameObject& canvas);

private:
    engine::Routine Roll();
};

}  // namespace game
