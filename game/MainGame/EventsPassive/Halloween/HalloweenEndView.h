#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// The Halloween event's farewell, queued once when the event ends for the
/// player. A view of the gameplay registry for the run.
class HalloweenEndView final : public BaseView, public IStackElement, public IQueueElement {
public:
    engine::Weak<engine::GameObject> effectObject;

    void OnOpenResponseReceived() override;
    void HideView(std::function<void()> onHidden = {}) override;
    void OnBackClick() override { HideView(); }

    /// Builds the popup, inactive, under canvas.
    static HalloweenEndView& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<HalloweenEndView>(*this);
    }
};

}  // namespace game
