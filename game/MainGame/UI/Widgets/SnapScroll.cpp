/*
 * Update polls the pointer: a press stops both routines, holding picks the current slot from the
 * scroll position, and a release starts the glide and the resizing. Init must come first, since
 * the positions it computes drive the picking and the scrolling. currentIndex links the parts:
 * Scroll and UpdateSize read it anew on each step, so a change redirects a routine that is already
 * running.
 */
#include "game/MainGame/UI/Widgets/SnapScroll.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game {
namespace {

engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float fraction) {
    return from + (to - from) * fraction;
}

}  // namespace

std::unique_ptr<engine::Component> SnapScroll::Clone() const {
    std::unique_ptr<SnapScroll> copy = std::make_unique<SnapScroll>(*this);
    copy->scrollRoutine_ = {};
    copy->sizeRoutine_ = {};
    return copy;
}

void SnapScroll::Init(std::vector<engine::Weak<engine::RectTransform>> slots,
                      std::vector<engine::Weak<engine::RectTransform>> buttons, int defaultSlotCount) {
    slotRects = std::move(slots);
    buttonRects = std::move(buttons);
    int count = static_cast<int>(slotRects.size());
    // With 6 slots and a defaultSlotCount of 2, maxIndex is 3, distance is 0.2 and the positions
    // run 0, 0.2, 0.4 up to 1.
    maxIndex = count - defaultSlotCount - 1;
    // One slot spans the whole range: 1 / (count - 1) would divide by zero.
    distance = count > 1 ? 1.0f / static_cast<float>(count - 1) : 1.0f;
    positions.assign(slotRects.size(), 0.0f);
    for (int i = 0; i < count; ++i)
        positions[i] = distance * static_cast<float>(i);
    UpdateSize(1.0f);
}

void SnapScroll::OnShow() {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (scroll == nullptr || currentIndex < 0 || currentIndex >= static_cast<int>(positions.size())) return;
    scroll->SetVerticalNormalizedPosition(positions[currentIndex]);
}

void SnapScroll::OnButtonClick(int index) {
    SetCurrentIndex(index);
    StartScroll();
    StartSize();
}

void SnapScroll::SetCurrentIndex(int index) {
    // Not std::clamp, which needs ordered bounds: maxIndex is negative when defaultSlotCount takes
    // up all the slots.
    currentIndex = std::max(0, std::min(index, maxIndex));
}

void SnapScroll::OnClickDown() {
    scrollRoutine_.Stop();
    sizeRoutine_.Stop();
}

void SnapScroll::OnClickUp() {
    StartScroll();
    StartSize();
}

void SnapScroll::UpdateSize(float rate) {
    float fraction = std::clamp(rate, 0.0f, 1.0f);
    auto resize = [&](const std::vector<engine::Weak<engine::RectTransform>>& rects, engine::Vector3 full) {
        for (std::size_t i = 0; i < rects.size(); ++i) {
            engine::RectTransform* rect = rects[i].Get();
            if (rect == nullptr) continue;
            float ratio = static_cast<int>(i) == currentIndex ? 1.0f : smallSizePercentage;
            engine::Transform& transform = rect->transform();
            // Starts from the present scale, not a stored one: at rate 0.5 a scale of 1 heading
            // for 0.8 becomes 0.9, and rate 1 lands exactly.
            transform.SetLocalScale(MoveTowards(transform.localScale(), full * ratio, fraction));
        }
    };
    resize(slotRects, defaultSlotScale);
    resize(buttonRects, defaultButtonSize);
}

void SnapScroll::Update() {
    // Handled before the hold, or the press would stop a size routine that the hold starts in the
    // same frame.
    if (engine::Input::GetMouseButtonDown(0)) OnClickDown();
    if (engine::Input::GetMouseButton(0)) {
        if (engine::ScrollRect* scroll = scrollRect.Get()) scrollValue = scroll->verticalNormalizedPosition();
        if (UpdateIndex()) StartSize();
    }
    if (engine::Input::GetMouseButtonUp(0)) OnClickUp();
}

bool SnapScroll::UpdateIndex() {
    float half = distance * 0.5f;
    for (int i = 0; i < static_cast<int>(positions.size()); ++i) {
        // With 5 slots each band reaches 0.125 either side of its position, so 0.3 picks slot 1. A
        // value exactly on a border lies in neither band and keeps the current slot.
        bool outside = scrollValue <= positions[i] - half || scrollValue >= positions[i] + half;
        if (outside || i == currentIndex) continue;
        int previous = currentIndex;
        currentIndex = std::max(0, std::min(i, maxIndex));
        // Dragging over a slot past maxIndex while maxIndex is already current reports no change,
        // so no resizing starts.
        return currentIndex != previous;
    }
    return false;
}

void SnapScroll::StartScroll() {
    // A running glide is not restarted; it heads for the new slot in the time it has left.
    if (!scrollRoutine_.Running() && isActiveAndEnabled()) scrollRoutine_ = StartCoroutine(Scroll());
}

void SnapScroll::StartSize() {
    if (!sizeRoutine_.Running() && isActiveAndEnabled()) sizeRoutine_ = StartCoroutine(Size());
}

engine::Routine SnapScroll::Scroll() {
    for (float p = 0.0f; p < 1.0f;) {
        p += engine::Time::DeltaTime() / kGlideSeconds;
        engine::ScrollRect* scroll = scrollRect.Get();
        if (scroll == nullptr || currentIndex >= static_cast<int>(positions.size())) co_return;
        // Read anew each frame, so the glide eases out: with steps of 0.25 the remaining gap
        // shrinks to 0.75, 0.375, 0.094 and then 0 of the original.
        float from = scroll->verticalNormalizedPosition();
        float to = positions[currentIndex];
        scroll->SetVerticalNormalizedPosition(from + (to - from) * std::clamp(p, 0.0f, 1.0f));
        if (p >= 1.0f) break;
        co_await engine::NextFrame();
    }
}

engine::Routine SnapScroll::Size() {
    for (float p = 0.0f; p < 1.0f;) {
        p += engine::Time::DeltaTime() / kGlideSeconds;
        UpdateSize(p);
        if (p >= 1.0f) break;
        co_await engine::NextFrame();
    }
}

}  // namespace game
