#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Image.h"

namespace game {

/// One picture of a Halloween figure, in its old or its new look: shown or
/// hidden at once, or faded in (1 s) or out (2 s) and then, 2 s later,
/// switched to its final visibility. On the picture's object inside the
/// figure, which owns it.
class EventCharacterItem final : public engine::Behaviour {
public:
    static constexpr float kFadeInSeconds = 1.0f;
    static constexpr float kFadeOutSeconds = 2.0f;
    static constexpr float kSettleSeconds = 2.0f;  // after the fade, before the completion

    engine::Weak<engine::Image> image;
    engine::Weak<engine::ParticleSystem> particle;  // may be empty

    void SetItemImmediate(bool value);
    /// Shows the picture and fades it to value; onSetComplete (may be empty) runs once at the end.
    void SetItem(bool value, std::function<void()> onSetComplete);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<EventCharacterItem>(*this);
    }

private:
    engine::Routine FadeItemRoutine(bool value, std::function<void()> onSetComplete);
    engine::RoutineHandle fade_;
};

}  // namespace game
