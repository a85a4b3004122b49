#pragma once
#include "engine/core/Behaviour.h"
#include "engine/runner/ScreenRect.h"

namespace app {

/// The demo's scroll list: a viewport that stacks the DemoWidgets of its
/// children as rows from the top and scrolls them with a drag that starts
/// inside it, within the rows' extent. On the list object; the rows are its
/// children, laid out again every frame.
class DemoList final : public engine::Behaviour {
public:
    engine::ScreenRect viewport;  // logical pixels, origin bottom-left, y up
    float rowHeight = 64.0f;
    float spacing = 8.0f;

    float scroll() const { return scroll_; }  // pixels the rows moved up, 0..MaxScroll
    float MaxScroll() const;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DemoList>(*this); }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    bool dragging_ = false;
    float lastY_ = 0.0f;
    float scroll_ = 0.0f;
};

}  // namespace app
