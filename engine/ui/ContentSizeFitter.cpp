/*
 * Resizes its own rect, one axis at a time, to the minimum or preferred size that LayoutUtility
 * reports. Changing a mode, enabling or disabling only marks the layout dirty; the resize itself
 * happens when SetLayoutHorizontal or SetLayoutVertical calls Fit.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    fit_[0] = mode;
    UiSystem::MarkLayoutDirty(gameObject());
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    fit_[1] = mode;
    UiSystem::MarkLayoutDirty(gameObject());
}

void ContentSizeFitter::OnEnable() {
    UiSystem::MarkLayoutDirty(gameObject());
}
void ContentSizeFitter::OnDisable() {
    UiSystem::MarkLayoutDirty(gameObject());
}

void ContentSizeFitter::Fit(int axis) {
    RectTransform* rect = GetComponent<RectTransform>();
    // An unconstrained axis is left untouched, so its size can still be set by hand or by anchors.
    if (rect == nullptr || fit_[axis] == FitMode::Unconstrained) return;
    float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
