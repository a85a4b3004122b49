#pragma once
#include <functional>
#include <memory>

#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The popup that ends a Merge Mania run: "Yay!" when every goal was
/// completed, "Oh!" when the window closed first. Opens through the popup
/// queue; its opening runs the action the event gave it (the run marked
/// ended, the bar hidden, saved), its close asks the event to renew the run.
/// A view of GameplayUIManager for the whole run.
class MergeManiaEventEndView final : public BaseView, public IQueueElement, public IStackElement {
public:
    static constexpr const char* kCompleteText =
        "Yay! You claimed all the rewards. Stay tuned for the next challenge!";
    static constexpr const char* kMissedText =
        "Oh! You missed some rewards Try harder in the next challenge!";

    engine::Weak<engine::Text> _descriptionText;
    std::function<void()> action;  // run once the queue has opened the view

    /// Keeps the opening action and writes the text for the run as it stands.
    void SetView(std::function<void()> openingAction);
    void OnOpenResponseReceived() override;
    void OnCloseClick();  // hides, then the event's renewal
    void OnBackClick() override { OnCloseClick(); }

    /// Builds the popup, inactive, under canvas.
    static MergeManiaEventEndView& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<MergeManiaEventEndView>(*this);
    }
};

}  // namespace game
