#pragma once
#include <functional>
#include <memory>

#include "engine/clock/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The Halloween event's announcement, the day before it starts: a countdown
/// to the start, which then validates the event again and closes the popup.
/// Opens through the popup queue; a view of the gameplay registry for the run.
class HalloweenAnnouncementView final : public BaseView, public IStackElement, public IQueueElement {
public:
    engine::Weak<engine::GameObject> effectObject;
    engine::Weak<RemainingTimerClock> _timer;

    /// Counts down to endTime (then onTimeOver and a hide) and queues the popup.
    void ShowView(engine::DateTime endTime, std::function<void()> onTimeOver);
    void OnOpenResponseReceived() override;
    void HideView(std::function<void()> onHidden = {}) override;
    void OnBackClick() override { HideView(); }

    /// Builds the popup, inactive, under canvas.
    static HalloweenAnnouncementView& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<HalloweenAnnouncementView>(*this);
    }
};

}  // namespace game
