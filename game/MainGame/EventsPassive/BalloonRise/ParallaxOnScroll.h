#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

/// Moves a scroll view's background with the scroll, so the background ends
/// with the content at both ends. On the scroll view; lives with it.
class ParallaxOnScroll final : public engine::Behaviour {
public:
    engine::Weak<engine::ScrollRect> scrollRect;
    engine::Weak<engine::RectTransform> background;
    float parallaxFactor = 0.5f;  // replaced at start from the background's height

    std::unique_ptr<engine::Component> Clone() const override;  // the fields, not the listener

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnScroll(engine::Vector2 position);
    engine::Subscription listening_;
};

}  // namespace game
