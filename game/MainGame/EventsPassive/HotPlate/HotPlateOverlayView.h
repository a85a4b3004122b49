#pragma once
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/EventsPassive/HotPlate/RewardsHolder.h"
#include "game/MainGame/EventsPassive/HotPlate/RoundsNumberHolder.h"
#include "game/MainGame/UIManagement/BaseView.h"

namespace game {

class TopBar;

/// What the game-over, claim and give-up views of Hot Plate share: each has
/// its own reward row and round bar, shown in place of the plate view's
/// while it stands over it, and the row scrolled back to its start a moment
/// after it opens. Plain views, not on the back stack nor in the queue.
class HotPlateOverlayView : public BaseView {
public:
    static constexpr float kScrollBackDelay = 0.2f;

    engine::Weak<RewardsHolder> rewardsHolder;
    engine::Weak<RoundsNumberHolder> roundsNumberHolder;

    void ShowView() override;
    void HideView(std::function<void()> onHidden = {}) override;
    bool IsPopup() const override { return true; }

    /// The top bar just over the canvas the view is drawn on, interactive, its plus buttons hidden.
    static void RaiseTopBar(const BaseView& over);
    static void ReturnTopBar();  // the default layer, the plus buttons back
    /// The shop on its gems, drawn over the Hot Plate views, for a price the player cannot pay.
    static void OpenGemShop();
    /// A caption, the price's currency picture and the price on a button; answers the price text.
    static engine::Text& PriceTag(engine::GameObject& button, const std::string& caption,
                                  const std::string& sprite);

protected:
    /// The panel every such view is built on: title, message, its own row and bar. Returns the panel.
    static engine::GameObject& BuildPanel(HotPlateOverlayView& view, engine::GameObject& root,
                                          const std::string& title, const std::string& message);

private:
    engine::Routine ScrollBack();
};

}  // namespace game
