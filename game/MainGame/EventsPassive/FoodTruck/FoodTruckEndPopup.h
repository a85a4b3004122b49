#pragma once
#include <memory>

#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// Closes the Food Truck week: a word of comfort when the player won no
/// race, else the promise of the next contest. Its close renews the event
/// once the window is over. Queued by the handler when the event ends. A view
/// of GameplayUIManager for the whole run.
class FoodTruckEndPopup final : public BaseView, public IQueueElement, public IStackElement {
public:
    static constexpr const char* kFailText = "Try harder next time!";
    static constexpr const char* kBackText = "The contest will be back again with more challenges!";

    engine::Weak<engine::Text> descriptionText;  // set by the template
    bool isPlayerFail = false;                   // set by the handler

    void SetView(bool failed) { isPlayerFail = failed; }
    void ShowView() override;  // writes the text for isPlayerFail, then shows
    void OnOpenResponseReceived() override { ShowView(); }
    void OnCloseButtonClick();  // hides, then the handler's ResetEvent
    void OnBackClick() override { OnCloseButtonClick(); }

    /// Builds the popup, inactive, under canvas.
    static FoodTruckEndPopup& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<FoodTruckEndPopup>(*this);
    }
};

}  // namespace game
