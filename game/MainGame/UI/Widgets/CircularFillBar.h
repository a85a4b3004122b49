#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"

namespace game {

/// A ring progress bar (the experience ring of the top bar): a filled image
/// whose fill amount is the progress. On the ring's object.
class CircularFillBar final : public engine::Behaviour {
public:
    engine::Weak<engine::Image> fillImage;  // Filled, Radial360

    void Fill(float amount);  // the image clamps to 0..1

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CircularFillBar>(*this);
    }
};

}  // namespace game
