#pragma once
#include "engine/core/GameObject.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The notice that no ad can be shown right now. Opens through the popup
/// queue; its close and OK buttons close it. Reached through a button bound
/// in the content. A view of GameplayUIManager; lives as long as its object.
class NoAdAvailableView final : public BaseView, public IStackElement, public IQueueElement {
public:
    static constexpr const char* kTitle = "No Ads Right Now";
    static constexpr const char* kInfo = "There is no ad to watch at the moment.\nPlease try again later.";

    void ShowView() override;  // through the popup queue
    void OnOpenResponseReceived() override;
    void OnCloseClick();
    void OnOkClick();

    /// Builds the popup, inactive, under the canvas object.
    static NoAdAvailableView& Template(engine::GameObject& canvas);
};

}  // namespace game
