#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Rect.h"

namespace engine {

class Graphic;

/// Turns the graphic on its object (a dim full-screen image) into a sheet
/// with holes: every active, enabled graphic below it marks a hole and is not
/// drawn itself. Pointers inside a hole pass through the sheet to what lies
/// beneath, so the tutorial's lit target stays tappable. Lives on the dim image.
class CutoutMask final : public Behaviour {
public:
    /// The holes in screen pixels (y up), from the active graphics below.
    std::vector<Rect> HoleRects() const;
    bool InHole(Vector2 screen) const;

    /// Pieces of `sheet` that lie outside every hole: what is left to draw.
    static std::vector<Rect> Subtract(const Rect& sheet, const std::vector<Rect>& holes);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<CutoutMask>(*this); }
};

}  // namespace engine
