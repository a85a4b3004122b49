#pragma once
#include <memory>

#include "engine/input/BaseRaycaster.h"

namespace engine {

/// Hands the event system what a pointer hits on one canvas (UiHitTest),
/// front to back. One per canvas, on the canvas's object; disable it to make
/// the whole canvas ignore touches while it is still drawn.
class GraphicRaycaster final : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<GraphicRaycaster>(*this); }
};

}  // namespace engine
