/*
 * Measures and places children for both rows and columns, one axis at a time. CalcAlongAxis
 * gathers the children's sizes into totals for the group, and SetChildrenAlongAxis later compares
 * those totals with the real rect to share out the space, so the input pass of an axis must come
 * first. Both get their per-child numbers from GetChildSizes, which keeps measuring and placing in
 * agreement. Along the main axis sizes add up; across it each child is treated alone.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    spacing_ = spacing;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool v) {
    forceExpand_[0] = v;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool v) {
    forceExpand_[1] = v;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool v) {
    control_[0] = v;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool v) {
    control_[1] = v;
    SetDirty();
}

// A child whose size is not controlled counts with its sizeDelta as both minimum and preferred.
// Force-expand still raises its flexible share to at least 1, so its slot can grow although the
// child itself does not.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    if (!control_[axis]) {
        min = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when the axis runs across the stacking direction: height (1) for a row, width (0) for a
    // column.
    bool alongOtherAxis = isVertical != (axis == 1);
    std::vector<RectTransform*> children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // Each child added a spacing, but there is one gap fewer than children: preferred sizes 50 and
    // 70 with spacing 10 and padding 20 total 150. With no children nothing was added, so nothing
    // is taken off.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // A child may report a minimum above its preferred size; the total must not end up below the
    // minimum.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* self = rectTransform();
    if (self == nullptr) return;
    float size = axis == 0 ? self->size().x : self->size().y;
    float alignmentOnAxis = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    float axisPadding = axis == 0 ? padding().horizontal() : padding().vertical();
    std::vector<RectTransform*> children = rectChildren();
    if (alongOtherAxis) {
        float innerSize = size - axisPadding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, min, preferred, flexible);
            // The child fills the inner size within its limits: with 180 inside, minimum 30 and
            // preferred 50 it gets 50, or 180 if it is flexible. The inner max calls keep the
            // upper bound at or above min, which std::clamp requires. A group that is too small
            // leaves the child at min, overflowing.
            float required =
                std::clamp(innerSize, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
            float start = GetStartOffset(axis, required);
            if (control_[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its own size and is aligned in its slot: a slot of 180, a child
                // of 100 and an alignment of 0.5 shift it by 40.
                float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                SetChildAlongAxis(*child, axis, start + (required - own) * alignmentOnAxis);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding().left : padding().top;
    float flexibleMultiplier = 0.0f;
    // Space beyond the preferred total either moves the whole block by alignment, when nothing is
    // flexible, or is split by flexible weight: 90 spare over a total of 3 gives 30 per unit.
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - axisPadding);
        } else if (GetTotalFlexibleSize(axis) > 0.0f) {
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    // Between minimum and preferred, all children grow by the same fraction: totals 100 and 300 in
    // a size of 200 give 0.5, so a child with 40 and 80 gets 60. Equal totals skip the division by
    // zero.
    float minMaxLerp = 0.0f;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp =
            Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        float childSize = Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (control_[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignmentOnAxis);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children still keep
        // their share of the space.
        pos += childSize + spacing_;
    }
}

}  // namespace engine
