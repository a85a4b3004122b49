#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "game/MainGame/AssetManagement/ScenarioDownloader.h"

namespace game {

/// The home's download button: it shows while a scenario downloads, with an
/// arrow that empties and fills again, and opens the progress popup. Hidden
/// from its start until a download begins, unless one already runs then. On
/// the button's object of the home panel.
class DownloadButtonHomePanel final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject> arrowSprite;  // the arrow at rest
    engine::Weak<engine::Image> arrowImage;        // the arrow whose fill is animated
    float fillAnimationDuration = 0.2f;            // seconds of one empty or fill
    float fillAnimationWait = 0.2f;                // seconds of rest after each
    engine::RoutineHandle fillRoutine;

    void OnDownloadBegin();
    void OnDownloadCompete();
    void OnClick();  // the progress popup, at once

    /// Builds the button, active, on the home panel's root at position.
    static DownloadButtonHomePanel& Template(engine::GameObject& home, engine::Vector2 position);

    std::unique_ptr<engine::Component> Clone() const override {
        auto copy = std::make_unique<DownloadButtonHomePanel>(*this);
        copy->fillRoutine = {};
        copy->onBegin_.reset();
        copy->onCompleted_.reset();
        return copy;
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine RegisterWhenReady();
    engine::Routine AnimateArrow();
    engine::Routine ChangeFill(float start, float end);

    ScenarioDownloader::EntryListener onBegin_;
    ScenarioDownloader::EntryListener onCompleted_;
};

}  // namespace game
