#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The popup of a story download that finished while the player is on the
/// board. Its one button runs the action it was given (leave the board and
/// tell the story the download is done), then closes it; the back key does
/// nothing, so the news is never dismissed unread. Opens through the popup
/// queue. A view of GameplayUIManager; lives as long as its object.
class DownloadCompleteView final : public BaseView, public IStackElement, public IQueueElement {
public:
    std::function<void()> onClickAction;  // given by the last SetView

    static constexpr const char* kTitle = "Download Complete";
    static constexpr const char* kInfo = "A new story episode is ready.";
    static constexpr const char* kButton = "Continue";

    /// Keeps the action and asks the popup queue for a turn.
    void SetView(std::function<void()> action);
    void OnOpenResponseReceived() override;  // the queue's turn: opens
    void OnButtonClick();                    // runs the action, then closes
    void OnBackClick() override {}

    /// Builds the popup, inactive, under the canvas object.
    static DownloadCompleteView& Template(engine::GameObject& canvas);
};

}  // namespace game
