#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "game/MainGame/UIManagement/BaseView.h"
#include "game/MainGame/UIManagement/IQueueElement.h"
#include "game/MainGame/UIManagement/IStackElement.h"

namespace game {

/// How the Halloween event plays, shown once per player record before its
/// main view: the preference "HalloweenIntroductionView" is 1 once seen, and
/// a new record sets it back to 0. Opens through the popup queue; a view of
/// the gameplay registry for the run.
class HalloweenIntroductionView final : public BaseView, public IStackElement, public IQueueElement {
public:
    static constexpr const char* PREFS_KEY = "HalloweenIntroductionView";

    /// Queues the popup unless it has been seen.
    void TryShow();
    void OnOpenResponseReceived() override;  // shows and marks it seen
    void OnBackClick() override { HideView(); }

    static bool IsShown();
    static void ResetShown();

    /// Builds the popup, inactive, under canvas.
    static HalloweenIntroductionView& Template(engine::GameObject& canvas);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<HalloweenIntroductionView>(*this);
    }
};

}  // namespace game
