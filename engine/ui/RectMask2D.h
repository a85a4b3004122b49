#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {

/// Clips everything below its object to its rect, for drawing and for
/// pointers: a scroll view's viewport. Works on screen-aligned rects (no
/// rotation). Lives on the clipping object; disabled = no clip.
class RectMask2D final : public Behaviour {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectMask2D>(*this); }
};

}  // namespace engine
