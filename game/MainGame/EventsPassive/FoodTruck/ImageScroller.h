#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/ui/RawImage.h"

namespace game {

/// Scrolls a repeating background (the race view's road) while it is on:
/// every frame the raw image's texture rectangle moves by the speed times
/// the frame's time. On the background's object, for as long as it.
class ImageScroller final : public engine::Behaviour {
public:
    engine::Weak<engine::RawImage> _img;  // set by the template
    float _x = 0.0f;                      // texture units per second
    float _y = 0.0f;
    bool isScrolling = false;  // run time: while the routine runs

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ImageScroller>(*this);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Scroll();
    engine::RoutineHandle scroll_;  // stopped when switched off, so a new one never joins a paused one
};

}  // namespace game
