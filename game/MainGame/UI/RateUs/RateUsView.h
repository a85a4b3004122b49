#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The popup that asks the player to rate the game: five stars opens the
/// store page, feedback opens a mail to support, and either answer is kept
/// so the question is not asked again; closing it leaves it unanswered.
/// Opened by RateUsManager through the popup queue. A view of
/// GameplayUIManager; lives as long as its object.
class RateUsView final : public BaseView, public IStackElement, public IQueueElement {
public:
    static constexpr const char* kTitle = "Enjoying Bloomvale?";

    /// onHideComplete (may be empty) runs once the popup has closed; the popup is queued.
    void SetView(std::function<void()> onHideComplete);
    void OnOpenResponseReceived() override;  // sends the shown event, then opens
    void OnFiveStarButtonClick();
    void OnComplainbuttonClick();
    void OnCloseButtonClick();

    /// Builds the popup, inactive, under the canvas object.
    static RateUsView& Template(engine::GameObject& canvas);
};

}  // namespace game
