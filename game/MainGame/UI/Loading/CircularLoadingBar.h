#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// A ring that fills and turns with a progress value: a radially filled
/// image whose rectangle turns a full circle from empty to full (the story's
/// press-and-hold). On the ring's object, driven by its owner.
class CircularLoadingBar final : public engine::Behaviour {
public:
    engine::Weak<engine::RectTransform> _rectTransform;  // turned about z; set by the template
    engine::Weak<engine::Image> _image;                  // radially filled; set by the template

    void SetActive(bool flag);
    /// Clamps to 0..1 (NaN reads as 0), fills the image and turns the ring by fill × 360 degrees.
    void SetFill(float fill);
    float Fill() const { return _fill; }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CircularLoadingBar>(*this);
    }

private:
    float _fill = 1.0f;
};

}  // namespace game
