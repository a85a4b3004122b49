/*
 * Update turns pointer movement into a clamped scroll offset, and LateUpdate places the child rows
 * from that offset and clips them to the viewport.
 */
#include "app/DemoList.h"

#include <algorithm>

#include "app/DemoWidget.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace app {

// N rows have N-1 gaps, hence one spacing taken off: 12 rows of 64 with gaps of 8 make 856, so a
// 400-high viewport scrolls 456. Content that fits, or no rows, gives 0.
float DemoList::MaxScroll() const {
    float content = static_cast<float>(gameObject().childCount()) * (rowHeight + spacing) - spacing;
    return std::max(0.0f, content - viewport.height);
}

void DemoList::Update() {
    engine::Vector3 mouse = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        dragging_ = viewport.Contains(engine::Vector2(mouse.x, mouse.y));
        lastY_ = mouse.y;
    }
    if (dragging_ && engine::Input::GetMouseButton(0)) {
        // y goes up: dragging up shows the rows further down the list.
        scroll_ = std::clamp(scroll_ + (mouse.y - lastY_), 0.0f, MaxScroll());
        lastY_ = mouse.y;
    }
    if (engine::Input::GetMouseButtonUp(0)) dragging_ = false;
}

void DemoList::LateUpdate() {
    float top = viewport.y + viewport.height + scroll_;
    for (int i = 0; i < gameObject().childCount(); ++i) {
        DemoWidget* row = gameObject().GetChild(i)->GetComponent<DemoWidget>();
        // A skipped child still uses up its index, so its slot stays empty.
        if (row == nullptr) continue;
        float rowTop = top - static_cast<float>(i) * (rowHeight + spacing);
        row->rect = engine::ScreenRect{viewport.x, rowTop - rowHeight, viewport.width, rowHeight};
        row->clip = viewport;
    }
}

}  // namespace app
