#pragma once
#include <memory>
#include <string>

#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The daily tasks' arrival at their unlock level: a word on what they are
/// and a button that takes the player to the board, where the task popup
/// follows. Waits in the popup queue. A view of the gameplay registry.
///
/// Objects of its template: DailyTaskAnnouncement/Panel/ConfirmButton, .../CloseButton.
class DailyTaskAnnouncement final : public BaseView, public IStackElement, public IQueueElement {
public:
    void OnOpenResponseReceived() override { ShowView(); }
    void OnConfirmButtonClick();
    void OnCloseButtonClick() { HideView(); }

    static DailyTaskAnnouncement& Template(engine::GameObject& canvas, const std::string& title,
                                           const std::string& body, const std::string& confirm);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DailyTaskAnnouncement>(*this);
    }
};

}  // namespace game
